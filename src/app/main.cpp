#include "app/CommandLine.h"
#include "app/Version.h"
#include "app/WindowStartup.h"
#include "platform/Interrupt.h"
#include "platform/Paths.h"
#include "platform/Terminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>

int main(int argc, char **argv)
{
    if (argc > 1) {
        // The command line needs no display.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(ProgramName);
        QTextStream out(stdout);
        QTextStream err(stderr);
        QElapsedTimer clock;
        clock.start();
        catchInterrupts();
        return RunCommandLine(
            programArguments(argc, argv),
            {out, err, standardErrorIsTerminal(), [&] { return clock.elapsed(); }, interruptSignal});
    }
    return RunWindow(argc, argv);
}
