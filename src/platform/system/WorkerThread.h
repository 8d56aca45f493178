#pragma once

#include <QThread>
#include <functional>

// Called with the length of every pause instead of waiting it out; see SetPauseObserver.
using PauseObserver = std::function<void(unsigned long ms)>;

// A worker thread whose body hands work to the user-interface thread and waits for it, the way
// animation runs deliver their values.
//
// Closing ends every run cleanly: when CloseAll is called, or a thread object is destroyed early by
// its owner, its pending hand-off and its pause return at once with false, no callable is run any
// more, the closing thread waits for the body to return, and threads that free themselves on finish
// are deleted then rather than leaked. A callable never starts after the hand-off that carried it
// has given up.
//
// Create, start and destroy these objects on the user-interface thread.
class WorkerThread : public QThread
{
public:
    explicit WorkerThread(bool freeOnFinish);
    ~WorkerThread() override;

    // The clock seam for tests: while an observer is set, every pause of every worker thread hands
    // its length to the observer (on that worker thread) and returns at once, so a test runs the
    // whole sequence of steps without waiting and can check each pause that was asked for. Set and
    // clear it on the user-interface thread while no run is active; an empty observer restores the
    // wall clock.
    static void SetPauseObserver(PauseObserver observer);

    // Closes every run and waits for it; call it while the application object still exists, after
    // its event loop has stopped delivering hand-offs. A program that starts runs calls it before
    // the application object goes.
    static void CloseAll();

    // How many worker thread objects exist; runs that free themselves count until they are deleted.
    static int Count();

protected:
    // Runs fn on the user-interface thread and waits until it returns. Returns false when fn did not
    // run because the thread is being closed, or when fn threw: the exception stops here, as an
    // exception escaping a worker thread's body would end that thread, and the body should end too.
    bool synchronize(const std::function<void()> &fn);

    // Sleeps ms milliseconds; returns false early when the thread is being closed.
    bool pause(unsigned long ms);

private:
    bool FFreeOnFinish;
    bool FCancelled = false; // guarded by the registry's mutex
};
