/*
 * Checks how paths get into the window, by name at the start or by a drop, and what the program
 * says without a display. NamedPaths sorts the names into found, missing and unknown, and AddPaths
 * puts the found ones in the lists; drops are sent to a list's viewport as Qt events and end in
 * the same two lists. The display tests start the real binary as a child process and check its
 * exit code and output.
 */
#include "app/WindowStartup.h"
#include "support/TempTree.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A window and a folder tree: f/sub/deep, g, x.txt, y.log.
class WindowPathsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        for (const char *file : {"f/sub/deep/z.txt", "g/z.txt", "x.txt", "y.log"})
            tree.write(file, {});
    }

    QString path(const QString &relative) const { return tree.path(relative); }
    QStringList paths(const QStringList &relative) const
    {
        QStringList absolute;
        for (const QString &name : relative)
            absolute << path(name);
        return absolute;
    }

    // Drags the paths over target and drops them there, offering the actions, as a file manager does.
    // Whether the drop was taken as a copy.
    static bool Drop(QWidget *target, const QList<QUrl> &urls,
                     Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction)
    {
        // The events only point to data, so it has to outlive both; sendEvent returns once the
        // event is handled.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // Qt sends no drop to a widget that refused the enter, so none is sent here either.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }

    QList<QUrl> urls(const QStringList &relative) const
    {
        QList<QUrl> list;
        for (const QString &name : relative)
            list << QUrl::fromLocalFile(path(name));
        return list;
    }

    TempTree tree;
};

TEST_F(WindowPathsTest, NamedFoldersAndFilesFillTheLists)
{
    // Relative names are looked up from the current folder, which the whole process shares, so it
    // is put back before anything is checked. The paths come back absolute and tidied:
    // "./g/../y.log" becomes y.log. "f" and "f/./" both give f, and only AddPaths drops the
    // repeat. The first argument, the program's own name, is passed over.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(tree.path());
    const StartPaths named = NamedPaths({"quorvel", "f", path("x.txt"), "f/./", "./g/../y.log", path("g")});
    QDir::setCurrent(previous);

    EXPECT_EQ(named.paths, paths({"f", "x.txt", "f", "y.log", "g"}));
    EXPECT_EQ(named.missing, QStringList());
    Form->AddPaths(named.paths);
    // The Add rules: no repeats, and no sub-folders while Recursive Folders is not ticked.
    EXPECT_EQ(Items(Form->FolderList()), paths({"f", "g"}));
    EXPECT_EQ(Items(Form->FileList()), paths({"x.txt", "y.log"}));
}

// Started from a launcher nobody reads standard error: the window opens on what is there and says
// what was not.
TEST_F(WindowPathsTest, MissingNamesAreLeftOutAndTold)
{
    const StartPaths named = NamedPaths({"quorvel", path("gone"), path("f"), path("gone.txt"), "frobnicate"});
    EXPECT_EQ(named.paths, paths({"f"}));
    EXPECT_EQ(named.missing, paths({"gone", "gone.txt"}));
    EXPECT_EQ(named.unknownWord, "frobnicate")
        << "a word that names nothing is more likely a mistyped command";
    Form->AddPaths(named.paths);
    Form->TellMissingPaths(named.missing);
    EXPECT_EQ(Items(Form->FolderList()), paths({"f"}));
    // The line has the first missing name by its last part and a count of the others; the tool tip
    // lists both with their full paths.
    EXPECT_EQ(Form->NoticeLine()->Notice(), "\u26A0 no folder or file \"gone\" (+1)");
    EXPECT_EQ(Form->NoticeLine()->toolTip(),
              "Not found: 2 of the names it was started with\nNo folder or file: " + path("gone") +
                  "\nNo folder or file: " + path("gone.txt") + "\nClick for the details.");
}

TEST_F(WindowPathsTest, DropsOnEitherListGoWhereAddPutsThem)
{
    Form->RecursiveBox()->setChecked(true);
    ASSERT_TRUE(Drop(Form->FileList()->viewport(), urls({"y.log", "f"})));
    // The sub-folders of f are gathered in a run of their own, so the lists can be checked only
    // after it ends. The second drop, with the box not ticked, needs no wait.
    AwaitRun();
    EXPECT_EQ(Items(Form->FolderList()), paths({"f", "f/sub", "f/sub/deep"}));
    EXPECT_EQ(Items(Form->FileList()), paths({"y.log"}));

    Form->RecursiveBox()->setChecked(false);
    ASSERT_TRUE(Drop(Form->FolderList()->viewport(), urls({"g", "f/sub", "x.txt", "y.log"})));
    EXPECT_EQ(Items(Form->FolderList()), paths({"f", "f/sub", "f/sub/deep", "g"}));
    EXPECT_EQ(Items(Form->FileList()), paths({"y.log", "x.txt"}));
}

TEST_F(WindowPathsTest, DropsWithoutLocalPathsOrACopyAreRefused)
{
    // An https address has no local path. The next drop names a file that exists, so only the
    // offered action can be the reason to refuse it.
    EXPECT_FALSE(Drop(Form->FolderList()->viewport(), {QUrl("https://host/f")}));
    // Taking a move would let the file manager delete what it dragged.
    EXPECT_FALSE(Drop(Form->FileList()->viewport(), urls({"x.txt"}), Qt::MoveAction));
    EXPECT_EQ(Form->FolderList()->count(), 0);
    EXPECT_EQ(Form->FileList()->count(), 0);
}

// The real program, without any display to open its window on.
struct Started
{
    // -1 if the program crashed, so that a crash cannot pass for an expected exit code.
    int code;
    std::string out, err;
};

Started StartWithoutDisplay(const QStringList &arguments, const QString &display = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited session or platform choice could let the child open its window and stay there
    // until the wait below runs out.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QUORVEL_BINARY, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

const std::string hint = "To replace without a window, see 'quorvel replace --help'.\n";

TEST(NoDisplayTest, TheWindowPointsAtTheCommandLine)
{
    // The second round names a folder that exists, so the argument itself gives no reason to stop.
    for (const QStringList &arguments : {QStringList(), QStringList{QDir::tempPath()}}) {
        const Started started = StartWithoutDisplay(arguments);
        EXPECT_EQ(started.code, 2);
        EXPECT_EQ(started.out, "");
        EXPECT_EQ(started.err, "quorvel: the window needs a graphical session, and none was found (DISPLAY "
                               "and WAYLAND_DISPLAY are not set).\n" +
                                   hint);
    }
    // The replace command has to work without a display.
    EXPECT_EQ(StartWithoutDisplay({"replace", "--help"}).code, 0);
}

TEST(NoDisplayTest, ADisplayThatCannotBeReached)
{
    // Qt's own warnings say why; the program then ends with the hint instead of aborting.
    const Started started = StartWithoutDisplay({}, ":64999");
    EXPECT_EQ(started.code, 2);
    const std::string end =
        "quorvel: the window could not be opened: no graphical session could be reached.\n" + hint;
    // Qt's warnings come first, so only the end is compared. With a text shorter than end the
    // subtraction below would wrap round and substr would throw.
    ASSERT_GE(started.err.size(), end.size()) << started.err;
    EXPECT_EQ(started.err.substr(started.err.size() - end.size()), end) << started.err;
}

} // namespace
