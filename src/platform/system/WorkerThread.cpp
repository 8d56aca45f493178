#include "platform/system/WorkerThread.h"

#include <QCoreApplication>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

// Every worker thread object that exists, and the one lock and condition that their hand-offs,
// pauses and cancellation share. Cancellation is a flag per thread, so that destroying one object
// or closing the application wakes exactly the threads concerned.
struct HandOffRegistry
{
    std::mutex mutex;
    std::condition_variable wake;
    std::set<WorkerThread *> threads;
    PauseObserver pauseObserver;

    static HandOffRegistry &instance()
    {
        static HandOffRegistry registry;
        return registry;
    }
};

WorkerThread::WorkerThread(bool freeOnFinish) : FFreeOnFinish(freeOnFinish)
{
    if (freeOnFinish)
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    HandOffRegistry &r = HandOffRegistry::instance();
    std::lock_guard lock(r.mutex);
    r.threads.insert(this);
}

WorkerThread::~WorkerThread()
{
    HandOffRegistry &r = HandOffRegistry::instance();
    {
        std::lock_guard lock(r.mutex);
        FCancelled = true;
    }
    r.wake.notify_all();
    wait();
    std::lock_guard lock(r.mutex);
    r.threads.erase(this);
}

void WorkerThread::CloseAll()
{
    HandOffRegistry &r = HandOffRegistry::instance();
    std::vector<WorkerThread *> threads;
    {
        std::lock_guard lock(r.mutex);
        threads.assign(r.threads.begin(), r.threads.end());
        for (WorkerThread *thread : threads)
            thread->FCancelled = true;
    }
    r.wake.notify_all();
    // Runs that would have freed themselves through the event loop, which no longer delivers, are
    // freed here.
    for (WorkerThread *thread : threads) {
        thread->wait();
        if (thread->FFreeOnFinish)
            delete thread;
    }
}

bool WorkerThread::synchronize(const std::function<void()> &fn)
{
    struct Call
    {
        bool abandoned = false;
        bool finished = false;
        bool succeeded = false;
    };
    HandOffRegistry &r = HandOffRegistry::instance();
    auto call = std::make_shared<Call>();
    std::unique_lock lock(r.mutex);
    // Posting under the lock that closing takes keeps the application object alive for the post.
    if (FCancelled || !QCoreApplication::instance())
        return false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&r, call, fn] {
            {
                std::lock_guard lock(r.mutex);
                if (call->abandoned)
                    return;
            }
            bool succeeded = true;
            try {
                fn();
            } catch (...) {
                succeeded = false;
            }
            {
                std::lock_guard lock(r.mutex);
                call->finished = true;
                call->succeeded = succeeded;
            }
            r.wake.notify_all();
        },
        Qt::QueuedConnection);
    r.wake.wait(lock, [&] { return call->finished || FCancelled; });
    if (!call->finished) {
        call->abandoned = true;
        return false;
    }
    return call->succeeded;
}

bool WorkerThread::pause(unsigned long ms)
{
    HandOffRegistry &r = HandOffRegistry::instance();
    std::unique_lock lock(r.mutex);
    if (r.pauseObserver) {
        const PauseObserver observer = r.pauseObserver;
        lock.unlock();
        observer(ms);
        lock.lock();
        return !FCancelled;
    }
    return !r.wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return FCancelled; });
}

void WorkerThread::SetPauseObserver(PauseObserver observer)
{
    HandOffRegistry &r = HandOffRegistry::instance();
    std::lock_guard lock(r.mutex);
    r.pauseObserver = std::move(observer);
}

int WorkerThread::Count()
{
    HandOffRegistry &r = HandOffRegistry::instance();
    std::lock_guard lock(r.mutex);
    return static_cast<int>(r.threads.size());
}
