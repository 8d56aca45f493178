#pragma once

#include "platform/system/WorkerThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <mutex>
#include <vector>

// While it lives, worker threads do not wait out their pauses: each pause returns at once and its
// length is recorded, so a test runs animations at full speed and checks the exact sequence.
class InstantPauses
{
public:
    InstantPauses()
    {
        WorkerThread::SetPauseObserver([this](unsigned long ms) {
            std::lock_guard lock(mutex);
            pauses.push_back(ms);
        });
    }
    ~InstantPauses() { WorkerThread::SetPauseObserver({}); }
    InstantPauses(const InstantPauses &) = delete;
    InstantPauses &operator=(const InstantPauses &) = delete;

    // The pauses asked for so far, in order.
    std::vector<unsigned long> Taken() const
    {
        std::lock_guard lock(mutex);
        return pauses;
    }

    void Clear()
    {
        std::lock_guard lock(mutex);
        pauses.clear();
    }

    // Delivers the hand-offs of every run until all worker threads have ended and been deleted.
    // The loop wakes for each hand-off, so this returns as soon as the runs are through; the
    // deadline only ends a hang.
    static bool Drain()
    {
        const QDeadlineTimer deadline(10000);
        QTimer wake; // lets the loop see the deadline even when nothing else happens
        wake.start(100);
        while (WorkerThread::Count() > 0 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // finished runs
        }
        return WorkerThread::Count() == 0;
    }

private:
    mutable std::mutex mutex;
    std::vector<unsigned long> pauses;
};
