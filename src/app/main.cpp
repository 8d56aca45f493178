/*
 * Chooses between two programs: a known command as first argument runs in this process on the
 * standard streams, and anything else, including no argument, goes to the window program.
 */
#include "app/commandline/CommandLine.h"
#include "app/commandline/Version.h"
#include "job/ProgressThrottle.h"
#include "platform/system/HandOver.h"
#include "platform/system/Interrupt.h"
#include "platform/system/Paths.h"
#include "platform/system/ProgramLanguage.h"
#include "platform/system/Terminal.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // Comes before anything opens a file, as a new file would otherwise take the descriptor of a
    // closed standard stream.
    openClosedStandardStreams();
    if (argc < 2 || !IsCommand(QString::fromLocal8Bit(argv[1]))) {
        // The lines after this call run only when the hand-over failed; why then holds the reason.
        const QString why = handOver("quorvel-window", QUORVEL_WINDOW_FOLDER, argv);
        std::fprintf(stderr, "quorvel: the window program cannot be started: %s\n", qPrintable(why));
        return EXIT_FAILURE;
    }
    // The command line needs no display.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(ProgramName);
    QCoreApplication::setApplicationVersion(ProgramVersion);
    const ProgramLanguage language;
    QTextStream out(stdout);
    QTextStream err(stderr);
    // An empty NO_COLOR counts as unset.
    const bool colour = standardOutputIsTerminal() && qEnvironmentVariableIsEmpty("NO_COLOR");
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    catchInterrupts();
    return RunCommandLine(programArguments(argc, argv), {out, err, standardErrorIsTerminal(),
                                                         SteadyMilliseconds, colour, interruptSignal, &in});
}
