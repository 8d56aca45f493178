#include "app/CommandLine.h"
#include "app/Version.h"
#include "app/WindowStartup.h"
#include "platform/Terminal.h"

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
        return RunCommandLine(QCoreApplication::arguments(),
                              {out, err, standardErrorIsTerminal(), [&] { return clock.elapsed(); }, colour});
    }
    return RunWindow(argc, argv);
}
