#include "app/WindowStartup.h"

#include "app/AppEnvironment.h"
#include "app/MainWindow.h"
#include "app/commandline/CommandLine.h"
#include "app/commandline/Version.h"
#include "job/FrontEnd.h"
#include "platform/graphics/FontSubstitutions.h"
#include "platform/system/FileSystem.h"
#include "platform/system/GraphicalSession.h"
#include "platform/system/ProgramLanguage.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {

struct StartText
{
    Q_DECLARE_TR_FUNCTIONS(StartText)
};

// A line on standard error in the language the program speaks, after the program's name.
void tell(const QString &line)
{
    std::fprintf(stderr, "quorvel: %s\n", qPrintable(line));
}

void tellMissing(const QStringList &paths)
{
    for (const QString &path : paths)
        tell(StartText::tr("no folder or file named \"%1\"").arg(path));
}

// The ways the window does not start that are known before its application object exists. Their
// words need an application object of their own, which must end before the window's begins.
int noWindow(int &argc, char **argv, const StartPaths &named)
{
    QCoreApplication app(argc, argv);
    const ProgramLanguage language;
    if (!named.unknownWord.isEmpty()) {
        tell(StartText::tr("no command, folder or file named \"%1\"").arg(named.unknownWord));
        std::fprintf(stderr, "%s\n", qPrintable(StartText::tr("Try 'quorvel --help' for more information.")));
        return ExitUsage;
    }
    tellMissing(named.missing);
    tell(StartText::tr("the window needs a graphical session, and none was found (DISPLAY and "
                       "WAYLAND_DISPLAY are not set)."));
    std::fprintf(stderr, "%s\n",
                 qPrintable(StartText::tr("To replace without a window, see 'quorvel replace --help'.")));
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

// Qt ends the start in the middle of making the application object, before any translation can be
// installed, so these words are English.
const char *const commandLineHint = "To replace without a window, see 'quorvel replace --help'.\n";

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
    if (!named.unknownWord.isEmpty() || !graphicalSessionAvailable())
        return noWindow(argc, argv, named);
    defaultHandler = qInstallMessageHandler(watchStart);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    const ProgramLanguage language;
    tellMissing(named.missing);
    if (waylandPluginMissing)
        tell(StartText::tr(
                 "Qt's Wayland platform plugin is not installed, so the window opens through X11; %1 "
                 "makes it a Wayland window.")
                 .arg(QLatin1String(installWaylandPlugin)));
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
