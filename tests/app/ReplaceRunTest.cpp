#include "platform/ErrorBox.h"
#include "support/Hex.h"
#include "support/TempTree.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Keeps what the run would show in the error box.
class CapturedErrors : public ErrorBox
{
public:
    CapturedErrors() { ErrorBox::install(this); }
    ~CapturedErrors() override { ErrorBox::install(nullptr); }
    void show(const QString &message) override { Messages << message; }
    QStringList Messages;
};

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

class ReplaceRunTest : public WindowTest
{
protected:
    QString File(const QString &relative) const { return Root.path(relative); }

    void Type(const QString &find, const QString &with)
    {
        Form->R_From->setText(find);
        Form->R_To->setText(with);
    }

    TempTree Root;
    CapturedErrors Errors;
};

// From the two lists to the rewritten bytes: listed files whatever their extension, folder files
// whose extension matches a mask exactly, no sub-folder files, and untouched files without a match.
TEST_F(ReplaceRunTest, ReplaceRewritesTheMatchingFilesOfBothLists)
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
    QTest::mouseClick(Form->CButton2, Qt::LeftButton);
    QTest::mouseClick(Form->CButton3, Qt::LeftButton);
    Type("world", "Earth");
    QTest::mouseClick(Form->CButton1, Qt::LeftButton);

    for (const auto &file : files) {
        SCOPED_TRACE(file.path);
        EXPECT_EQ(hexBytes(Root.read(File(file.path))),
                  hexBytes(file.after.isEmpty() ? file.before : file.after));
    }
    EXPECT_EQ(Errors.Messages, QStringList());
}

TEST_F(ReplaceRunTest, CaseSensitiveRunReplacesOnlyTheExactForm)
{
    Root.write(File("a.txt"), "World world WORLD\r\n");
    Form->List_Files->addItem(File("a.txt"));
    Type("World", "Earth");
    Form->ENB_Case->setChecked(true);
    QTest::mouseClick(Form->CButton1, Qt::LeftButton);
    EXPECT_EQ(hexBytes(Root.read(File("a.txt"))), hexBytes(QByteArray("\xEF\xBB\xBF"
                                                                      "Earth world WORLD\r\n")));
}

// The run stops at the file it may not replace: the files before it are written, it and the later
// ones keep their bytes, and the error box says which file and why.
TEST_F(ReplaceRunTest, RunStopsAtAnUnwritableFileAndShowsTheError)
{
    if (!ReadOnlyFile::Possible())
        GTEST_SKIP() << "as root this needs a private mount namespace, which could not be made here";
    const ReadOnlyFile locked(File("locked"), "old\r\n");
    Root.write(File("first.txt"), "old\r\n");
    Root.write(File("last.txt"), "old\r\n");
    Form->List_Files->addItems({File("first.txt"), locked.Path(), File("last.txt")});
    Type("old", "new");
    QTest::mouseClick(Form->CButton1, Qt::LeftButton);

    EXPECT_EQ(hexBytes(Root.read(File("first.txt"))), hexBytes(QByteArray("\xEF\xBB\xBFnew\r\n")));
    EXPECT_EQ(hexBytes(Root.read(locked.Path())), hexBytes(QByteArray("old\r\n")));
    EXPECT_EQ(hexBytes(Root.read(File("last.txt"))), hexBytes(QByteArray("old\r\n")));
    ASSERT_EQ(Errors.Messages.size(), 1);
    const QString prefix = QString("Cannot create file \"%1\". ").arg(locked.Path());
    EXPECT_TRUE(Errors.Messages[0].startsWith(prefix)) << Errors.Messages[0].toStdString();
    EXPECT_GT(Errors.Messages[0].size(), prefix.size() + 1) << "the reason is missing";
    EXPECT_TRUE(Errors.Messages[0].endsWith('.'));
}

} // namespace
