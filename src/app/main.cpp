#include "app/CommandLine.h"
#include "app/Version.h"
#include "app/WindowStartup.h"
#include "platform/system/Interrupt.h"
#include "platform/system/Paths.h"
#include "platform/system/Terminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>

int main(int argc, char **argv)
{
    if (argc > 1 && IsCommand(QString::fromLocal8Bit(argv[1]))) {
        // The command line needs no display.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(ProgramName);
        QCoreApplication::setApplicationVersion(QUORVEL_VERSION);
        QTextStream out(stdout);
        QTextStream err(stderr);
        QElapsedTimer clock;
        clock.start();
        const bool colour = standardOutputIsTerminal() && qEnvironmentVariableIsEmpty("NO_COLOR");
        catchInterrupts();
        return RunCommandLine(
            programArguments(argc, argv),
            {out, err, standardErrorIsTerminal(), [&] { return clock.elapsed(); }, colour, interruptSignal});
    }
    return RunWindow(argc, argv);
}
