#include "app/WindowStartup.h"

#include "app/AppEnvironment.h"
#include "app/MainWindow.h"
#include "app/commandline/CommandLine.h"
#include "app/commandline/Version.h"
#include "job/FrontEnd.h"
#include "platform/graphics/FontSubstitutions.h"
#include "platform/system/FileSystem.h"
#include "platform/system/GraphicalSession.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {

const char *const commandLineHint = "To replace without a window, see 'quorvel replace --help'.\n";

int noGraphicalSession()
{
    std::fprintf(stderr,
                 "quorvel: the window needs a graphical session, and none was found (DISPLAY and "
                 "WAYLAND_DISPLAY are not set).\n%s",
                 commandLineHint);
    return ExitUsage;
}

// A display that is named but cannot be reached ends Qt's start with a fatal message, after its own
// warnings have said why; the program then ends with the hint instead of Qt's advice to reinstall.
// On a Wayland session Qt tries its Wayland plugin first and X11 after it; the plugin is a package of
// its own, so its absence is told with the package's name instead of Qt's warning.
QtMessageHandler defaultHandler = nullptr;
bool waylandPluginMissing = false;

bool isMissingWaylandPlugin(const QMessageLogContext &context, const QString &message)
{
    return qstrcmp(context.category, "qt.qpa.plugin") == 0 &&
           message.startsWith(QLatin1String("Could not find the Qt platform plugin \"wayland\""));
}

const char *const installWaylandPlugin = "'sudo apt install qt6-wayland'";

void watchStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (isMissingWaylandPlugin(context, message))
            waylandPluginMissing = true;
        else
            defaultHandler(type, context, message);
        return;
    }
    if (waylandPluginMissing)
        std::fprintf(stderr,
                     "quorvel: the window could not be opened: Qt's Wayland platform plugin is not "
                     "installed, and no X11 display could be reached instead.\n"
                     "Install the plugin with %s.\n%s",
                     installWaylandPlugin, commandLineHint);
    else
        std::fprintf(stderr,
                     "quorvel: the window could not be opened: no graphical session could be reached.\n%s",
                     commandLineHint);
    std::_Exit(ExitUsage);
}

} // namespace

StartPaths NamedPaths(const QStringList &arguments)
{
    StartPaths named;
    for (const QString &argument : arguments.mid(1)) {
        const QString path = AbsolutePath(argument, PathSpelling::Cleaned);
        const PathKind kind = pathStatus(path).kind;
        if (kind == PathKind::Folder || kind == PathKind::File)
            named.paths << path;
        else if (argument.contains(u'/'))
            named.missing << path;
        else if (named.unknownWord.isEmpty())
            named.unknownWord = argument;
    }
    return named;
}

int RunWindow(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const StartPaths named = NamedPaths(arguments);
    if (!named.unknownWord.isEmpty()) {
        std::fprintf(stderr,
                     "quorvel: no command, folder or file named \"%s\"\nTry 'quorvel --help' for more "
                     "information.\n",
                     qPrintable(named.unknownWord));
        return ExitUsage;
    }
    for (const QString &path : named.missing)
        std::fprintf(stderr, "quorvel: no folder or file named \"%s\"\n", qPrintable(path));
    if (!graphicalSessionAvailable())
        return noGraphicalSession();
    defaultHandler = qInstallMessageHandler(watchStart);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    if (waylandPluginMissing)
        std::fprintf(stderr,
                     "quorvel: Qt's Wayland platform plugin is not installed, so the window opens through "
                     "X11; %s makes it a Wayland window.\n",
                     installWaylandPlugin);
    QApplication::setApplicationName(ProgramName);
    QApplication::setApplicationVersion(ProgramVersion);
    // Desktops match the window to its desktop entry by this name, and show the installed icon.
    QGuiApplication::setDesktopFileName(QUORVEL_APP_ID);
    QApplication::setWindowIcon(QIcon::fromTheme(QUORVEL_APP_ID));
    InstallFontSubstitutions();
    AppEnvironment environment;
    TForm1 window(environment.Theme());
    window.AddPaths(named.paths);
    window.TellMissingPaths(named.missing);
    window.show();
    return QApplication::exec();
}
