#pragma once

#include "job/ProgressThrottle.h"

#include <QtGlobal>
#include <functional>

// How a run waits for a file another program holds (a lock, or open for writing): it looks again
// every pollMs, tells after announceAfterMs, and gives up after limitMs (the file is left
// unchanged and named among the skipped). Tests pass a clock and a pause of their own.
struct InUseWait
{
    static constexpr qint64 pollMs = 50;
    static constexpr qint64 announceAfterMs = 1000;

    qint64 limitMs = 30000;
    std::function<qint64()> clock = SteadyMilliseconds;
    std::function<void(qint64 ms)> pause = SleepMilliseconds;
};
