#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

// Paces how often a front end shows the progress of a run: showing it costs the run its time.
// Nothing is shown before firstAfterMs from the start, then at most once every intervalMs.
class ProgressThrottle
{
public:
    using Clock = std::function<qint64()>; // milliseconds from any fixed point

    static constexpr qint64 intervalMs = 100;

    ProgressThrottle(Clock clock, qint64 firstAfterMs);

    // Whether the progress is to be shown now; true counts as shown.
    bool due();
    // Progress was shown at least once.
    bool shown() const { return lastShown.has_value(); }

private:
    Clock clock;
    qint64 firstAt;
    std::optional<qint64> lastShown;
};

// The steady clock in milliseconds, the front ends' clock outside tests.
qint64 SteadyMilliseconds();
// Pauses the calling thread for ms milliseconds of that clock.
void SleepMilliseconds(qint64 ms);
