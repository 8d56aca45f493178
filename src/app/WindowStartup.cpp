#include "app/WindowStartup.h"

#include "app/MainWindow.h"
#include "app/Version.h"
#include "platform/FontSubstitutions.h"

#include <QApplication>

int RunWindow(int &argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramName);
    InstallFontSubstitutions();
    TForm1 window;
    Form1 = &window;
    window.show();
    const int code = QApplication::exec();
    Form1 = nullptr;
    return code;
}
