#pragma once

#include <QTimer>
#include <deque>
#include <functional>

// The press animation's steps, run one per timer tick so that the wait before each step never
// blocks the user-interface thread. Runs queue behind each other: a release's undo follows the
// rest of the press.
class CButtonPressSteps
{
public:
    CButtonPressSteps();

    // Queues `count` calls of `step`, each after `delayMs` (at least 0).
    void Queue(int count, int delayMs, const std::function<void()> &step);
    // Runs the next step now. The timer calls it; tests call it to advance without waiting.
    void Tick();
    bool Running() const { return !FSteps.empty(); }

private:
    struct Step
    {
        int DelayMs;
        std::function<void()> Run;
    };
    void ScheduleNext();

    std::deque<Step> FSteps;
    QTimer FTimer;
};
