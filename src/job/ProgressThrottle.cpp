/*
 * Decides by a clock passed in when progress is due, and supplies the real clock and sleep.
 */
#include "job/ProgressThrottle.h"

#include <chrono>
#include <thread>

// The parameter has been moved from by then, so the member is called; it must stay declared before
// firstAt.
ProgressThrottle::ProgressThrottle(Clock clock, qint64 firstAfterMs)
    : clock(std::move(clock)), firstAt(this->clock() + firstAfterMs)
{
}

bool ProgressThrottle::due()
{
    const qint64 now = clock();
    if (now < firstAt || (lastShown && now - *lastShown < intervalMs))
        return false;
    lastShown = now;
    return true;
}

qint64 SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SleepMilliseconds(qint64 ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
