/*
 * Notes the first signal in caught, for interruptSignal to report, and leaves a second one to the
 * system.
 */
#include "platform/system/Interrupt.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void onInterrupt(int signal)
{
    if (caught) {
        // With the default action restored, raise ends the program instead of coming back here.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    caught = signal;
    std::signal(signal, onInterrupt); // the handler is reset before it is called
}

} // namespace

void catchInterrupts()
{
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
}

int interruptSignal()
{
    return caught;
}
