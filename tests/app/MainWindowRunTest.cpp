#include "job/JournalFormat.h"
#include "support/Hex.h"
#include "support/SpawnedProgram.h"
#include "support/TempTree.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// A folder holding one file that this process may not replace. Root ignores permission bits, so as
// root the folder is a tmpfs mount made read-only once the file is in it; that needs the private
// mount namespace the test runner gives root (tests/support/private-mounts.sh), so nothing is ever
// mounted on the host.
class ReadOnlyFile
{
public:
    static bool Possible() { return geteuid() != 0 || qEnvironmentVariableIsSet("QUORVEL_PRIVATE_MOUNTS"); }

    ReadOnlyFile(const QString &folder, const QByteArray &bytes) : FFolder(folder)
    {
        QDir().mkpath(folder);
        FMounted = geteuid() == 0;
        if (FMounted && mount("quorvel-test", qPrintable(folder), "tmpfs", 0, "size=64k") != 0) {
            ADD_FAILURE() << "cannot mount a tmpfs on " << folder.toStdString();
            FMounted = false;
        }
        QFile file(Path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        if (FMounted)
            EXPECT_EQ(mount(nullptr, qPrintable(folder), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        else
            QFile::setPermissions(Path(), QFile::ReadOwner);
    }
    ~ReadOnlyFile()
    {
        if (FMounted)
            umount2(qPrintable(FFolder), MNT_DETACH);
    }
    QString Path() const { return FFolder + "/locked.txt"; }

private:
    QString FFolder;
    bool FMounted;
};

class MainWindowRunTest : public WindowTest
{
protected:
    QString File(const QString &relative) const { return Root.path(relative); }

    void Type(const QString &find, const QString &with)
    {
        Form->FindBox()->setText(find);
        Form->WithBox()->setText(with);
    }

    // Opens the last run's details and clicks their button named text, then waits for the run it
    // starts.
    void ClickInDetails(const QString &text)
    {
        QPointer<QDialog> details = Form->ShowRunDetails();
        ASSERT_TRUE(details);
        const QList<QPushButton *> buttons = details->findChildren<QPushButton *>();
        const auto button =
            std::find_if(buttons.begin(), buttons.end(), [&](QPushButton *b) { return b->text() == text; });
        ASSERT_NE(button, buttons.end()) << text.toStdString();
        (*button)->click();
        AwaitRun();
    }

    TempTree Root;
};

// From the two lists to the rewritten bytes: listed files whatever their extension, folder files
// whose extension matches a mask exactly, no sub-folder files, and untouched files without a match.
TEST_F(MainWindowRunTest, ReplaceRewritesTheMatchingFilesOfBothLists)
{
    const struct
    {
        const char *path;
        QByteArray before;
        QByteArray after; // empty: the bytes stay as they were
    } files[] = {
        {"docs/a.txt", "Hello World\nbye", "\xEF\xBB\xBFHello Earth\r\nbye\r\n"},
        {"docs/b.text", "WORLD\r\nworld\r\n",
         "\xEF\xBB\xBF"
         "Earth\r\nEarth\r\n"},
        {"docs/c.TXT", "world\n", ""},
        {"docs/d.md", "world\n", ""},
        {"docs/e.txt", "nothing to see\n", ""},
        {"docs/sub/f.txt", "world\n", ""},
        {"notes.md", "a world away",
         "\xEF\xBB\xBF"
         "a Earth away\r\n"},
    };
    for (const auto &file : files)
        Root.write(File(file.path), file.before);

    Dialogs->Folders = {{File("docs")}};
    Dialogs->Files = {{File("notes.md")}};
    QTest::mouseClick(Form->AddFoldersButton(), Qt::LeftButton);
    QTest::mouseClick(Form->AddFilesButton(), Qt::LeftButton);
    Type("world", "Earth");
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();

    for (const auto &file : files) {
        SCOPED_TRACE(file.path);
        EXPECT_EQ(hexBytes(Root.read(File(file.path))),
                  hexBytes(file.after.isEmpty() ? file.before : file.after));
    }
    EXPECT_EQ(Errors->Messages, QStringList());
}

// Gathering sub-folders leaves out version-control folders and those the Exclude box names; a
// folder picked by hand is listed whatever its name. The run leaves out the files the box names
// and those over the size limit, and its notice says how many.
TEST_F(MainWindowRunTest, GatheringAndTheRunLeaveOutWhatTheBoxesSay)
{
    for (const char *file :
         {"proj/.git/a.txt", "proj/.hg/a.txt", "proj/node_modules/a.txt", "proj/build-x/a.txt",
          "proj/src/a.txt", "proj/src/app.min.txt", "proj/a.txt", "other/.git/b.txt"})
        Root.write(File(file), "foo");
    Root.write(File("proj/big.txt"), "foo" + QByteArray(2000, ' '));
    Form->RecursiveBox()->setChecked(true);
    EXPECT_TRUE(Form->GitIgnoredBox()->isEnabled()) << "git is there to ask";
    Form->ExcludeBox()->setText("node_modules/, build-*/; *.min.txt");
    QTest::keyClicks(Form->SizeLimitBox(), "1.5K");
    EXPECT_EQ(Form->SizeLimitBox()->text(), "15K") << "only what reads as a size is taken";
    Form->SizeLimitBox()->setText("1K");

    Dialogs->Folders = {{File("proj")}, {File("other/.git")}};
    for (int pick = 0; pick < 2; ++pick) {
        QTest::mouseClick(Form->AddFoldersButton(), Qt::LeftButton);
        AwaitRun();
    }
    EXPECT_EQ(Items(Form->FolderList()), QStringList({File("proj"), File("proj/src"), File("other/.git")}));

    Type("foo", "bar");
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();
    for (const char *changed : {"proj/a.txt", "proj/src/a.txt", "other/.git/b.txt"})
        EXPECT_EQ(Root.read(File(changed)), "\xEF\xBB\xBF"
                                            "bar\r\n")
            << changed;
    for (const char *kept : {"proj/.git/a.txt", "proj/.hg/a.txt", "proj/node_modules/a.txt",
                             "proj/build-x/a.txt", "proj/src/app.min.txt"})
        EXPECT_EQ(Root.read(File(kept)), "foo") << kept;
    EXPECT_TRUE(Root.read(File("proj/big.txt")).startsWith("foo "));
    EXPECT_TRUE(Form->NoticeLine()->toolTip().contains("1 file larger than 1 KB left out"))
        << Form->NoticeLine()->toolTip().toStdString();
}

// With Skip what git ignores ticked, the folders git ignores are not gathered.
TEST_F(MainWindowRunTest, GatheringSkipsWhatGitIgnores)
{
    Root.write(File("repo/.gitignore"), "build/\n");
    Root.write(File("repo/build/a.txt"), "foo");
    Root.write(File("repo/src/a.txt"), "foo");
    ASSERT_EQ(RunSpawned({"git", "init", "-q", File("repo")}), 0);
    Form->RecursiveBox()->setChecked(true);
    Form->GitIgnoredBox()->setChecked(true);
    Dialogs->Folders = {{File("repo")}};
    QTest::mouseClick(Form->AddFoldersButton(), Qt::LeftButton);
    AwaitRun();
    EXPECT_EQ(Items(Form->FolderList()), QStringList({File("repo"), File("repo/src")}));
}

TEST_F(MainWindowRunTest, CaseSensitiveRunReplacesOnlyTheExactForm)
{
    Root.write(File("a.txt"), "World world WORLD\r\n");
    Form->FileList()->addItem(File("a.txt"));
    Type("World", "Earth");
    Form->CaseSensitiveBox()->setChecked(true);
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();
    EXPECT_EQ(hexBytes(Root.read(File("a.txt"))), hexBytes(QByteArray("\xEF\xBB\xBF"
                                                                      "Earth world WORLD\r\n")));
}

// The run stops at the file it may not replace: the files before it are written, it and the later
// ones keep their bytes, and the error box says which file and why.
TEST_F(MainWindowRunTest, RunStopsAtAnUnwritableFileAndShowsTheError)
{
    if (!ReadOnlyFile::Possible())
        GTEST_SKIP() << "as root this needs a private mount namespace, which could not be made here";
    const ReadOnlyFile locked(File("locked"), "old\r\n");
    Root.write(File("first.txt"), "old\r\n");
    Root.write(File("last.txt"), "old\r\n");
    Form->FileList()->addItems({File("first.txt"), locked.Path(), File("last.txt")});
    Type("old", "new");
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();

    EXPECT_EQ(hexBytes(Root.read(File("first.txt"))), hexBytes(QByteArray("\xEF\xBB\xBFnew\r\n")));
    EXPECT_EQ(hexBytes(Root.read(locked.Path())), hexBytes(QByteArray("old\r\n")));
    EXPECT_EQ(hexBytes(Root.read(File("last.txt"))), hexBytes(QByteArray("old\r\n")));
    ASSERT_EQ(Errors->Messages.size(), 1);
    const QString prefix = QString("Cannot create file \"%1\". ").arg(locked.Path());
    EXPECT_TRUE(Errors->Messages[0].startsWith(prefix)) << Errors->Messages[0].toStdString();
    EXPECT_GT(Errors->Messages[0].size(), prefix.size() + 1) << "the reason is missing";
    EXPECT_TRUE(Errors->Messages[0].endsWith('.'));
    EXPECT_EQ(Form->NoticeLine()->Notice(), "Stopped by an error after 1 file changed");
    EXPECT_TRUE(Form->NoticeLine()->toolTip().contains(Errors->Messages[0]))
        << "after OK the notice still says which file stopped the run and why";
}

TEST_F(MainWindowRunTest, TheLabelSaysHowManyFilesChangedOrThatNoneContainsTheText)
{
    ASSERT_TRUE(QDir(Root.path()).mkpath("docs"));
    Root.write(File("docs/a.txt"), "cat cat\r\n");
    Root.write(File("docs/b.txt"), "a cat\r\n");
    Root.write(File("docs/c.txt"), "a dog\r\n");
    Form->FolderList()->addItem(File("docs"));
    EXPECT_EQ(Form->NoticeLine()->Notice(), "Masks: *.txt,*.text (split at , or ;)");
    EXPECT_FALSE(Form->NoticeLine()->HasDetails());

    const struct
    {
        const char *find;
        QString notice;
    } runs[] = {
        {"cat", "2 of 3 files changed, 3 replacements"},
        {"zebra", "No file contains \"zebra\" (3 checked)"},
    };
    for (const auto &run : runs) {
        Type(run.find, "cats");
        QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
        AwaitRun();
        AwaitRun();
        EXPECT_EQ(Form->NoticeLine()->Notice(), run.notice);
        EXPECT_TRUE(Form->NoticeLine()->HasDetails());
        EXPECT_TRUE(Form->NoticeLine()->toolTip().startsWith(run.notice))
            << Form->NoticeLine()->toolTip().toStdString();
    }
}

// A listed file that is gone is left out; a listed folder that is gone ends the folder scan. The run
// goes on with what it has, and the label says what was left out.
TEST_F(MainWindowRunTest, TheLabelNamesWhatWasNotThereAndTheFoldersNotSearched)
{
    const QDir dir(Root.path());
    for (const char *folder : {"first", "later"})
        ASSERT_TRUE(dir.mkpath(folder));
    Root.write(File("first/a.txt"), "cat\r\n");
    Root.write(File("later/b.txt"), "cat\r\n");
    Form->FileList()->addItem(File("gone.txt"));
    Form->FolderList()->addItems({File("first"), File("old"), File("later")});
    Type("cat", "dog");
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();

    EXPECT_EQ(hexBytes(Root.read(File("first/a.txt"))), hexBytes("\xEF\xBB\xBF"
                                                                 "dog\r\n"));
    EXPECT_EQ(hexBytes(Root.read(File("later/b.txt"))), hexBytes("cat\r\n"));
    const QString fileGone = "File not found: " + File("gone.txt");
    const QString folderGone =
        "Folder not found: " + File("old") +
        "; the folder after it was not searched:\nFolder not searched: " + File("later");
    EXPECT_EQ(Form->NoticeLine()->Notice(),
              "\u26A0 1 of 1 changed \u00B7 no folder \"old\", 1 after it not searched (+1)");
    EXPECT_EQ(Form->NoticeLine()->toolTip(), "1 of 1 file changed, 1 replacement\n" + fileGone + "\n" +
                                                 folderGone + "\nClick for the details.");

    delete Form->FileList()->takeItem(0);
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();
    EXPECT_EQ(Form->NoticeLine()->Notice(),
              "\u26A0 none of 1 changed \u00B7 no folder \"old\", 1 after it not searched");
}

// The details open with a click on the notice, with Enter or Space while it has the focus, and
// through its press action for a screen reader.
TEST_F(MainWindowRunTest, ClickingTheLabelListsEveryWarningAndEveryChangedFile)
{
    Form->show();
    QTest::mouseClick(Form->NoticeLine(), Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing to tell before a run";

    Root.write(File("a.txt"), "cat\r\n");
    Root.write(File("b.txt"), "cat\r\n");
    Form->FileList()->addItems({File("a.txt"), File("gone.txt"), File("b.txt")});
    Type("cat", "dog");
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();

    NoticeLabel *notice = Form->NoticeLine();
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"click", [notice] { QTest::mouseClick(notice, Qt::LeftButton); }},
        {"Enter", [notice] { QTest::keyClick(notice, Qt::Key_Return); }},
        {"keypad Enter", [notice] { QTest::keyClick(notice, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Space", [notice] { QTest::keyClick(notice, Qt::Key_Space); }},
        {"press action",
         [notice] {
             QAccessible::queryAccessibleInterface(notice)->actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
         }},
    };
    for (const auto &[way, open] : ways) {
        SCOPED_TRACE(way);
        notice->setFocus(Qt::TabFocusReason);
        open();
        QPointer<QDialog> details = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(details, nullptr);
        const QList<QListWidget *> lists = details->findChildren<QListWidget *>();
        ASSERT_EQ(lists.size(), 2);
        EXPECT_EQ(Items(lists[0]), QStringList({"File not found: " + File("gone.txt")}));
        EXPECT_EQ(Items(lists[1]), QStringList({File("a.txt"), File("b.txt")}));
        EXPECT_EQ(lists[1]->item(0)->toolTip(), File("a.txt"));
        details->reject();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(details.isNull()) << "the closed list goes";
    }
}

// Qt makes a double click of two quick clicks; the second press of it must not run the job again.
TEST_F(MainWindowRunTest, ADoubleClickOnReplaceRunsOnce)
{
    Root.write(File("a.txt"), "cat\r\n");
    Form->FileList()->addItem(File("a.txt"));
    Type("cat", "cats");
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    const QPoint centre = Form->ReplaceButton()->geometry().center();
    QCursor::setPos(Form->mapToGlobal(centre));
    QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, {}, centre);
    AwaitRun();
    EXPECT_EQ(hexBytes(Root.read(File("a.txt"))), hexBytes("\xEF\xBB\xBF"
                                                           "cats\r\n"));
    QCursor::setPos(0, 0);
}

// The run shows its progress on the label now and then, by the window's clock: a tenth of a second
// apart at the most, with the file it works on; the window stays usable, so no busy cursor.
TEST_F(MainWindowRunTest, ALongRunShowsItsProgressAtMostEveryTenthOfASecond)
{
    for (int i = 0; i < 10; ++i) {
        Root.write(File(QString("f%1.txt").arg(i)), "cat\r\n");
        Form->FileList()->addItem(File(QString("f%1.txt").arg(i)));
    }
    Type("cat", "dog");
    qint64 now = 0;
    Form->SetClock([&] { return now += 40; }); // 40 ms a file
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));

    QStringList shown;
    QObject::connect(&Form->Run(), &WindowRun::Progress, Form.get(), [&] {
        shown << Form->NoticeLine()->Notice() + " | " + Form->NoticeLine()->toolTip();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();

    EXPECT_EQ(shown, QStringList({"Gathering the files\u2026 | ",
                                  "Checking 0 of 10 files, 0 %\u2026 | " + File("f0.txt"),
                                  "Checking 3 of 10 files, 30 %\u2026 | " + File("f3.txt"),
                                  "Checking 6 of 10 files, 60 %\u2026 | " + File("f6.txt"),
                                  "Checking 9 of 10 files, 90 %\u2026 | " + File("f9.txt")}));
    EXPECT_EQ(Form->NoticeLine()->Notice(), "10 of 10 files changed, 10 replacements");
}

// A run over one large file shows its share growing while the file is read, not only once it is done.
TEST_F(MainWindowRunTest, ALargeFileShowsItsShareWhileItIsRead)
{
    const QByteArray line = "the cat\r\n";
    Root.write(File("big.txt"), line.repeated(8 * 1024 * 1024 / line.size()));
    Form->FileList()->addItem(File("big.txt"));
    Type("cat", "dog");
    qint64 now = 0;
    Form->SetClock([&] { return now += 40; });

    QList<int> shares; // shown while the file is in its turn
    QObject::connect(&Form->Run(), &WindowRun::Progress, Form.get(), [&] {
        static const QRegularExpression checking("^Checking 0 of 1 file, (\\d+) %\u2026$");
        const QRegularExpressionMatch match = checking.match(Form->NoticeLine()->Notice());
        if (match.hasMatch()) {
            shares << match.captured(1).toInt();
            EXPECT_EQ(Form->NoticeLine()->toolTip(), File("big.txt"));
        }
    });
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();

    ASSERT_GE(shares.size(), 2);
    EXPECT_EQ(shares.first(), 0);
    EXPECT_GT(shares.last(), 0);
    EXPECT_LT(shares.last(), 100);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(Form->NoticeLine()->Notice(), "1 of 1 file changed, 932,067 replacements");
}

TEST_F(MainWindowRunTest, TheHintAtRestFollowsTheMasksAsTyped)
{
    Form->MaskBox()->setText("*.md;*.rst");
    EXPECT_EQ(Form->NoticeLine()->Notice(), "Masks: *.md;*.rst (split at , or ;)");
}

// Holds the window's run inside its first replacement, on the run's thread, until released.
class HeldRun
{
public:
    explicit HeldRun(TForm1 &form)
    {
        form.SetBeforeReplace([this](const QString &) {
            onRunThread = QThread::currentThread() != qApp->thread();
            if (first.exchange(false)) {
                FEntered.release();
                FProceed.acquire();
            }
        });
    }
    void AwaitHold() { FEntered.acquire(); }
    void Release() { FProceed.release(); }

    std::atomic_bool onRunThread = false;

private:
    std::atomic_bool first = true;
    QSemaphore FEntered, FProceed;
};

class HeldRunTest : public MainWindowRunTest
{
protected:
    HeldRunTest()
    {
        for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
            Root.write(File(name), "cat\r\n");
            Form->FileList()->addItem(File(name));
        }
        Type("cat", "cats");
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
        Hold.AwaitHold();
    }

    // a.txt was being replaced when the run was stopped: it is done, the others untouched.
    void ExpectStoppedAfterTheFirstFile()
    {
        EXPECT_TRUE(Hold.onRunThread) << "the job's callbacks run off the window's thread";
        EXPECT_EQ(hexBytes(Root.read(File("a.txt"))), hexBytes("\xEF\xBB\xBF"
                                                               "cats\r\n"));
        EXPECT_EQ(hexBytes(Root.read(File("b.txt"))), hexBytes("cat\r\n"));
        EXPECT_EQ(hexBytes(Root.read(File("c.txt"))), hexBytes("cat\r\n"));
    }

    HeldRun Hold{*Form};
};

TEST_F(HeldRunTest, WhileARunGoesOnItsInputsAreDisabledAndReplaceStopsIt)
{
    const QList<QWidget *> inputs = {Form->FolderList(),        Form->FileList(),
                                     Form->MaskBox(),           Form->FindBox(),
                                     Form->WithBox(),           Form->CaseSensitiveBox(),
                                     Form->RecursiveBox(),      Form->AddFoldersButton(),
                                     Form->AddFilesButton(),    Form->DeleteFoldersButton(),
                                     Form->DeleteFilesButton(), Form->WholeWordsBox(),
                                     Form->KeepCaseBox()};
    for (QWidget *input : inputs)
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_TRUE(Form->ReplaceButton()->isEnabled());
    EXPECT_EQ(Form->ReplaceButton()->Text(), "Stop");

    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    EXPECT_EQ(Form->NoticeLine()->Notice(), "Stopping after this file\u2026");
    Hold.Release();
    AwaitRun();

    ExpectStoppedAfterTheFirstFile();
    EXPECT_EQ(Form->NoticeLine()->Notice(), "Stopped after 1 file checked; 1 changed, 1 replacement");
    for (QWidget *input : inputs)
        EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_EQ(Form->ReplaceButton()->Text(), "Replace");
    EXPECT_TRUE(Errors->Messages.isEmpty());
}

TEST_F(HeldRunTest, EscapeStopsTheRun)
{
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    Hold.Release();
    AwaitRun();
    ExpectStoppedAfterTheFirstFile();
}

TEST_F(HeldRunTest, ClosingTheWindowStopsTheRunThenCloses)
{
    Form->close();
    EXPECT_TRUE(Form->isVisible()) << "the window waits for the file being replaced";
    Hold.Release();
    AwaitRun();
    ExpectStoppedAfterTheFirstFile();
    EXPECT_FALSE(Form->isVisible());
}

// Ctrl+Z takes the last run back where no text box takes it for its own typing. A file changed
// since the run is left as it is and named, until the details' "Restore them anyway".
TEST_F(MainWindowRunTest, UndoTakesTheLastRunBack)
{
    const QByteArray mark("\xEF\xBB\xBF");
    Root.write(File("a.txt"), "foo\n");
    Root.write(File("b.txt"), "foo foo\n");
    Form->FileList()->addItems({File("a.txt"), File("b.txt")});
    Type("foo", "bar");
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();
    ASSERT_EQ(Root.read(File("a.txt")), mark + "bar\r\n");
    Form->show();
    QApplication::setActiveWindow(Form.get());

    Form->FindBox()->setFocus();
    QTest::keyClick(Form->FindBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Form->Run().Running()) << "the search box undoes its typing, not the run";

    Root.write(File("b.txt"), "mine\n");
    Form->FileList()->setFocus();
    QTest::keyClick(Form->FileList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Form->Run().Running());
    EXPECT_FALSE(Form->FileList()->isEnabled()) << "nothing changes the lists while the run is taken back";
    AwaitRun();
    EXPECT_EQ(Root.read(File("a.txt")), "foo\n");
    EXPECT_EQ(Root.read(File("b.txt")), "mine\n");
    EXPECT_EQ(Form->NoticeLine()->Notice(),
              "\u26A0 Partly undone: 1 file restored \u00B7 1 left as they are");

    ClickInDetails("Restore them anyway");
    EXPECT_EQ(Root.read(File("b.txt")), "foo foo\n");
    EXPECT_EQ(Form->NoticeLine()->Notice().toStdString(), "Undone: 1 file restored");
    EXPECT_EQ(Errors->Messages, QStringList());
}

// The window's two search switches write what the command line writes with --word and
// --preserve-case.
TEST_F(MainWindowRunTest, WholeWordsAndKeptLetterCaseWriteWhatTheCommandLineWrites)
{
    const QByteArray text = "colour Colour COLOUR colours\n";
    Root.write(File("window.txt"), text);
    Root.write(File("line.txt"), text);
    Form->FileList()->addItems({File("window.txt")});
    Type("colour", "color");
    Form->WholeWordsBox()->setChecked(true);
    Form->KeepCaseBox()->setChecked(true);
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();
    QProcess line;
    line.start(QUORVEL_BINARY, {"replace", "--file", File("line.txt"), "--find", "colour", "--with", "color",
                                "--word", "--preserve-case", "--no-journal"});
    ASSERT_TRUE(line.waitForFinished(60000));
    ASSERT_EQ(line.exitCode(), 0) << line.readAllStandardError().toStdString();
    EXPECT_EQ(Root.read(File("window.txt")), QByteArray("\xEF\xBB\xBF") + "color Color COLOR colours\r\n");
    EXPECT_EQ(Root.read(File("window.txt")), Root.read(File("line.txt")));
}

// Ticking "Regular expression" writes what --regex writes; a pattern that cannot be used starts
// nothing and the notice says why.
TEST_F(MainWindowRunTest, APatternWritesWhatTheCommandLineWrites)
{
    const QByteArray text = "me@home\nyou@work\n";
    Root.write(File("window.txt"), text);
    Root.write(File("line.txt"), text);
    Form->FileList()->addItems({File("window.txt")});
    Form->RegexBox()->setChecked(true);
    Type("(\\w+)@(", "$2");
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    EXPECT_TRUE(Form->FindBox()->isEnabled()) << "nothing started";
    EXPECT_EQ(Form->NoticeLine()->Notice(), "\u26A0 Not started: the pattern cannot be used");
    EXPECT_TRUE(Form->NoticeLine()->toolTip().startsWith(
        "The pattern \"(\\w+)@(\" is not valid at character 8: missing closing parenthesis\n"))
        << Form->NoticeLine()->toolTip().toStdString();
    EXPECT_EQ(Root.read(File("window.txt")), text);

    Type("(\\w+)@(\\w+)$", "$2.$1");
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();
    QProcess line;
    line.start(QUORVEL_BINARY, {"replace", "--file", File("line.txt"), "--find", "(\\w+)@(\\w+)$", "--with",
                                "$2.$1", "--regex", "--no-journal"});
    ASSERT_TRUE(line.waitForFinished(60000));
    ASSERT_EQ(line.exitCode(), 0) << line.readAllStandardError().toStdString();
    EXPECT_EQ(Root.read(File("window.txt")), QByteArray("\xEF\xBB\xBF") + "home.me\r\nwork.you\r\n");
    EXPECT_EQ(Root.read(File("window.txt")), Root.read(File("line.txt")));
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();
    EXPECT_EQ(Form->NoticeLine()->Notice(), "No file matches \"(\\w+)@(\\w+)$\" (1 checked)");
}

// Where no undo journal can be kept, Replace does not begin; its details offer to replace without
// undo, this once.
TEST_F(MainWindowRunTest, WithoutAJournalReplacingIsOfferedOnceWithoutUndo)
{
    Root.write(File("a.txt"), "foo\n");
    QFile blocker(State.path() + "/quorvel");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // the journal's folder cannot be made
    Form->FileList()->addItems({File("a.txt")});
    Type("foo", "bar");
    const auto replace = [this] {
        QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
        AwaitRun();
    };
    replace();
    EXPECT_EQ(Root.read(File("a.txt")), "foo\n");
    EXPECT_EQ(Form->NoticeLine()->Notice(), "\u26A0 Not started: undo cannot be kept");
    EXPECT_EQ(Errors->Messages, QStringList());

    ClickInDetails("Replace without undo");
    EXPECT_EQ(Root.read(File("a.txt")), QByteArray("\xEF\xBB\xBF") + "bar\r\n");
    EXPECT_EQ(Form->NoticeLine()->Notice(), "1 of 1 file changed, 1 replacement");

    Root.write(File("a.txt"), "foo\n");
    replace();
    EXPECT_EQ(Root.read(File("a.txt")), "foo\n") << "only once";
}

// An undo that cannot restore a file names it and keeps the run open: the details offer Undo again,
// which, the journal mended, restores the rest.
TEST_F(MainWindowRunTest, AnUnfinishedUndoIsOfferedAgain)
{
    Root.write(File("a.txt"), "foo\n");
    Root.write(File("b.txt"), "foo\n");
    Form->FileList()->addItems({File("a.txt"), File("b.txt")});
    Type("foo", "bar");
    QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
    AwaitRun();
    const QDir journal(State.path() + "/quorvel");
    const QStringList runs = journal.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(runs.size(), 1);
    const QString original = journal.filePath(runs[0] + u'/' + JournalNames::original(1));
    ASSERT_TRUE(QFile::rename(original, original + ".aside"));
    Form->show();
    QApplication::setActiveWindow(Form.get());
    Form->FileList()->setFocus();
    QTest::keyClick(Form->FileList(), Qt::Key_Z, Qt::ControlModifier);
    AwaitRun();
    EXPECT_EQ(Root.read(File("a.txt")), "foo\n");
    EXPECT_NE(Root.read(File("b.txt")), "foo\n");
    EXPECT_EQ(Form->NoticeLine()->Notice(), "\u26A0 Not undone yet: 1 file restored, 1 still to restore");

    QPointer<QDialog> details = Form->ShowRunDetails();
    ASSERT_TRUE(details);
    const QList<QListWidget *> lists = details->findChildren<QListWidget *>();
    ASSERT_FALSE(lists.isEmpty());
    ASSERT_GE(lists[0]->count(), 1);
    EXPECT_TRUE(lists[0]->item(0)->text().contains(File("b.txt"))) << lists[0]->item(0)->text().toStdString();
    details->close();
    ASSERT_TRUE(QFile::rename(original + ".aside", original));
    ClickInDetails("Undo this run");
    EXPECT_EQ(Root.read(File("b.txt")), "foo\n");
    EXPECT_EQ(Form->NoticeLine()->Notice().toStdString(), "Undone: 1 file restored");
    EXPECT_EQ(Errors->Messages, QStringList());
}

} // namespace
