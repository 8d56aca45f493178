#include "app/CommandLine.h"
#include "app/Version.h"
#include "app/WindowStartup.h"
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
        return RunCommandLine(QCoreApplication::arguments(),
                              {out, err, standardErrorIsTerminal(), [&] { return clock.elapsed(); }});
    }
    return RunWindow(argc, argv);
}
