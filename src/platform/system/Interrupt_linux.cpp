#include "platform/system/Interrupt.h"

#include <csignal>
#include <initializer_list>
#include <pthread.h>

namespace {

volatile std::sig_atomic_t caught = 0;
pthread_t mainThread;

extern "C" void onInterrupt(int signal)
{
    // A wait in the main thread (for a file another run holds) ends only when the signal reaches
    // that thread, so a worker thread hands it on.
    if (!pthread_equal(pthread_self(), mainThread)) {
        pthread_kill(mainThread, signal);
        return;
    }
    if (caught) {
        std::signal(signal, SIG_DFL);
        pthread_kill(mainThread, signal); // delivered when this handler returns
        return;
    }
    caught = signal;
}

} // namespace

void catchInterrupts()
{
    mainThread = pthread_self();
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocking wait returns with EINTR
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
        sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

int interruptSignal()
{
    return caught;
}
