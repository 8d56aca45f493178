/*
 * Runs queued callbacks one at a time from a single-shot timer, each after its own delay; Queue
 * starts the timer only when it is idle, and Tick schedules the next step.
 */
#include "button/ButtonPressSteps.h"

#include <algorithm>

CButtonPressSteps::CButtonPressSteps()
{
    FTimer.setSingleShot(true);
    FTimer.setTimerType(Qt::PreciseTimer);
    FTimer.callOnTimeout([this] { Tick(); });
}

void CButtonPressSteps::Queue(int count, int delayMs, const std::function<void()> &step)
{
    for (int i = 0; i < count; ++i)
        FSteps.push_back({std::max(delayMs, 0), step});
    if (!FTimer.isActive())
        ScheduleNext();
}

void CButtonPressSteps::Tick()
{
    FTimer.stop();
    if (FSteps.empty())
        return;
    // Taken off the queue before it runs, so a step may itself call Queue.
    const Step step = std::move(FSteps.front());
    FSteps.pop_front();
    step.Run();
    ScheduleNext();
}

void CButtonPressSteps::ScheduleNext()
{
    if (!FSteps.empty())
        FTimer.start(FSteps.front().DelayMs);
}
