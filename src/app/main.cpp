#include "app/CommandLine.h"
#include "app/Version.h"
#include "platform/Terminal.h"

#include <QApplication>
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
    QApplication app(argc, argv);
    QTextStream(stderr) << "The window is not built yet.\n";
    return 0;
}
