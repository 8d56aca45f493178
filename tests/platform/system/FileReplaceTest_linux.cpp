/*
 * Checks replacing a file's content on Linux without losing its attributes or leaving stray files.
 * A replacement goes through fixed steps: read the file and note its identity, open it as a
 * target, check that it still matches, stage the new content, then commit. Usually the commit
 * renames a new file over the old one, which the tests see by a changed inode; where that would
 * break links or cannot be done, the old file is written in place. Most tests end by listing the
 * folder, so that a forgotten temporary file is noticed.
 */
#include "platform/system/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

class FileReplaceTest : public ::testing::Test
{
protected:
    // Creates the file, or empties an existing one, and returns its full path.
    QString make(const QString &relative, const QByteArray &bytes)
    {
        QFile file(dir.filePath(relative));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QByteArray read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // lstat does not follow a link, so the numbers are those of the name itself.
    struct stat status(const QString &path)
    {
        struct stat result = {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &result), 0);
        return result;
    }

    // The identity comes from reading the file, as a run gets it, and is what matches() later
    // compares with the file on disk.
    FileIdentity identity(const QString &path)
    {
        const FileResult<FileContent> read = readFile(path);
        EXPECT_EQ(read.status, FileStatus::Done);
        return read.value.identity;
    }

    // Hidden and system entries are listed too, since a leftover temporary file might have a dot
    // name and links can be dangling.
    QStringList entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Opens, checks, stages and commits in one go, as a run does for one file.
    FileStatus replace(const QString &path, const QByteArray &bytes)
    {
        // Taken before the file is opened for replacing, so the check below spans the time between
        // the two.
        const FileIdentity before = identity(path);
        ReplaceTarget target;
        const FileResult<> opened = target.open(path);
        EXPECT_EQ(opened.status, FileStatus::Done) << opened.error.reason.toStdString();
        EXPECT_EQ(target.matches(before).status, FileStatus::Done);
        const FileResult<> staged = target.stage(bytes);
        if (staged.status != FileStatus::Done)
            return staged.status;
        FileSystemSync disk;
        disk.add(target, path);
        // Synced before the commit, so that the new content is on disk before the file's name can
        // lead to it; a crash in between must not leave an empty file. The second sync, after the
        // target is added again, covers the commit.
        EXPECT_EQ(disk.sync().status, FileStatus::Done);
        const FileResult<> committed = target.commit();
        disk.add(target, path);
        EXPECT_EQ(disk.sync().status, FileStatus::Done);
        return committed.status;
    }

    QTemporaryDir dir;
};

TEST_F(FileReplaceTest, RenamesANewFileWithTheOldOnesAttributesOverIt)
{
    const QString file = make("f.txt", "old content");
    // Includes the set-group-ID bit, which a copy of just the permission bits would lose.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 02640), 0);
    // The length 4 leaves out the terminating zero.
    ASSERT_EQ(::setxattr(QFile::encodeName(file).constData(), "user.note", "kept", 4, 0), 0);
    // Names and a value longer than the first guess at their size, which is asked for again.
    const QByteArray longValue(300, 'v');
    // Eight names of 35 characters and a zero each make a list of 288 bytes, besides user.note.
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "user.a-rather-long-attribute-name-" + QByteArray::number(i);
        ASSERT_EQ(::setxattr(QFile::encodeName(file).constData(), name.constData(), longValue.constData(),
                             size_t(longValue.size()), 0),
                  0);
    }
    if (::geteuid() == 0) { // another owner, which root can give the new file
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    }
    // Read after the mode and owner are set, so it holds whatever those calls really left on the
    // file.
    const struct stat before = status(file);

    EXPECT_EQ(replace(file, "new"), FileStatus::Done);

    EXPECT_EQ(read(file), "new");
    const struct stat after = status(file);
    EXPECT_NE(after.st_ino, before.st_ino) << "renamed over, not copied into";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // Zeroed, because the attribute comes back without a terminating zero and is compared as a C
    // string.
    char value[16] = {};
    EXPECT_EQ(::getxattr(QFile::encodeName(file).constData(), "user.note", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
    // Larger than the value, so the returned length shows whether all 300 bytes were kept and no
    // more.
    QByteArray kept(2000, '\0');
    EXPECT_EQ(::getxattr(QFile::encodeName(file).constData(), "user.a-rather-long-attribute-name-7",
                         kept.data(), size_t(kept.size())),
              longValue.size());
    EXPECT_EQ(kept.left(longValue.size()), longValue);
    EXPECT_EQ(entries(), QStringList{"f.txt"});
}

// A new file is made with the old one's mode, which the process's mask may take bits from: the
// replaced file has its mode whatever the mask.
TEST_F(FileReplaceTest, TheModeIsKeptWhateverTheMask)
{
    // For example, a file created with 0666 under mask 077 ends up as 0600, so the mode has to be
    // set again afterwards.
    const struct
    {
        mode_t mode;
        mode_t mask;
    } cases[] = {{0644, 022}, {0664, 022}, {0666, 077}, {0600, 0}, {0755, 027}, {02750, 022}, {0604, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "mode " << c.mode << ", mask " << c.mask);
        const QString file = make("f.txt", "old");
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
        const struct stat before = status(file);
        // The mask belongs to the whole process, so it is changed for the replacement alone and
        // put back before any check.
        const mode_t mask = ::umask(c.mask);
        const FileStatus replaced = replace(file, "new");
        ::umask(mask);
        EXPECT_EQ(replaced, FileStatus::Done);
        EXPECT_EQ(read(file), "new");
        const struct stat after = status(file);
        EXPECT_NE(after.st_ino, before.st_ino) << "renamed over, not copied into";
        EXPECT_EQ(after.st_mode, before.st_mode);
        // The next case starts with a file newly made, not with this one's inode and mode.
        ASSERT_TRUE(QFile::remove(file));
    }
}

TEST_F(FileReplaceTest, AHardLinkedFileIsWrittenInPlace)
{
    // Longer than the new content, so writing in place without cutting the file off would leave a
    // tail.
    const QString file = make("f.txt", "old content, longer than the new one");
    ASSERT_EQ(
        ::link(QFile::encodeName(file).constData(), QFile::encodeName(dir.filePath("alias.txt")).constData()),
        0);
    const struct stat before = status(file);

    EXPECT_EQ(replace(file, "new"), FileStatus::Done);

    EXPECT_EQ(read(file), "new");
    EXPECT_EQ(read(dir.filePath("alias.txt")), "new");
    // Renaming would give this name a new inode and leave the alias with the old content. The same
    // inode and both links show that it did not happen.
    EXPECT_EQ(status(file).st_ino, before.st_ino);
    EXPECT_EQ(status(file).st_nlink, 2u);
    EXPECT_EQ(entries(), QStringList({"alias.txt", "f.txt"}));
}

// Where names can be added but none removed or replaced, the new content is copied in, and no name
// is left beside the file.
TEST_F(FileReplaceTest, AnAppendOnlyFolderGetsNoNewName)
{
    const QString file = make("f.txt", "old");
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    int flags = 0;
    ASSERT_EQ(::ioctl(folder, FS_IOC_GETFLAGS, &flags), 0);
    // Linux then lets names be created in the folder but not removed or renamed, so a temporary
    // file with a name could never be cleaned up.
    flags |= FS_APPEND_FL;
    if (::ioctl(folder, FS_IOC_SETFLAGS, &flags) != 0) {
        ::close(folder);
        GTEST_SKIP() << "the append-only attribute needs root and a file system that keeps it";
    }
    const FileStatus replaced = replace(file, "new");
    // Cleared before the results are checked: while it is set, the temporary folder could not be
    // deleted either.
    flags &= ~FS_APPEND_FL;
    EXPECT_EQ(::ioctl(folder, FS_IOC_SETFLAGS, &flags), 0);
    ::close(folder);
    EXPECT_EQ(replaced, FileStatus::Done);
    EXPECT_EQ(read(file), "new");
    EXPECT_EQ(entries(), QStringList{"f.txt"});
}

TEST_F(FileReplaceTest, NamesOfTheLongestLengthCanBeReplaced)
{
    // 255 bytes is the usual limit for a name on Linux, so a temporary name made by adding to this
    // one would not fit.
    const QString file = make(QString(255, u'n'), "old");
    EXPECT_EQ(replace(file, "new"), FileStatus::Done);
    EXPECT_EQ(read(file), "new");
    EXPECT_EQ(entries().size(), 1);
}

TEST_F(FileReplaceTest, AFileWithoutWriteBitsIsRefusedEvenToRoot)
{
    const QString file = make("f.txt", "old");
    // Root may open a file for writing whatever its mode, so the refusal has to come from looking
    // at the bits.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    ReplaceTarget target;
    const FileResult<> opened = target.open(file);
    EXPECT_EQ(opened.status, FileStatus::CannotCreate);
    EXPECT_EQ(opened.error.reason.toStdString(), "Permission denied");
    EXPECT_EQ(read(file), "old");
}

TEST_F(FileReplaceTest, LocksKeepRunsApart)
{
    const QString file = make("f.txt", "old");
    // flock locks belong to an open file, not to a process, so a second handle in the same process
    // conflicts as another program's would.
    QFile other(file);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));

    ASSERT_EQ(::flock(other.handle(), LOCK_SH), 0);
    ReplaceTarget target;
    EXPECT_EQ(target.open(file).status, FileStatus::Busy);

    ASSERT_EQ(::flock(other.handle(), LOCK_UN), 0);
    // The same target can be opened again after it was refused.
    ASSERT_EQ(target.open(file).status, FileStatus::Done);
    // LOCK_NB makes the call fail at once where it would otherwise wait forever for the lock held
    // by the target.
    EXPECT_NE(::flock(other.handle(), LOCK_SH | LOCK_NB), 0) << "a reader waits while the file is replaced";
    EXPECT_EQ(readFile(file).status, FileStatus::Busy);
}

// Every way the file can change between reading and replacing is seen, before or after the new
// content is staged, and nothing is written.
TEST_F(FileReplaceTest, ChangesBeforeTheCommitAreSeen)
{
    const struct
    {
        const char *what;
        std::function<void(const QString &path)> change;
    } changes[] = {
        {"appended",
         [](const QString &path) {
             // Same inode, but more content.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("edit");
         }},
        {"renamed over",
         [&](const QString &path) {
             // The path now leads to another file, while the target still has the old one open.
             const QString other = make("other", "theirs");
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
                       0);
         }},
        {"turned into a link",
         [&](const QString &path) {
             // The path is now a symbolic link. Reading through it would work, so the change shows
             // only if the name itself is looked at.
             const QString other = make("other", "theirs");
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::link(other, path));
         }},
    };
    for (const auto &c : changes) {
        for (const bool beforeStaging : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (beforeStaging ? " before staging" : " after staging"));
            const QString file = make("f.txt", "old");
            const FileIdentity whenRead = identity(file);
            ReplaceTarget target;
            ASSERT_EQ(target.open(file).status, FileStatus::Done);
            ASSERT_EQ(target.matches(whenRead).status, FileStatus::Done);
            if (beforeStaging)
                c.change(file);
            // Staging succeeds even when the file has already changed, because it does not touch
            // the file; finding the change is left to the two calls below.
            ASSERT_EQ(target.stage("new").status, FileStatus::Done);
            if (!beforeStaging)
                c.change(file);
            EXPECT_EQ(target.matches(whenRead).status, FileStatus::Changed);
            // The commit checks for itself and does not rely on the caller having asked matches()
            // first.
            EXPECT_EQ(target.commit().status, FileStatus::Changed);
            EXPECT_NE(read(file), "new");
            // Drops the staged content and closes the file, so that the listing below shows what
            // the target itself leaves behind.
            target = {};
            // For a link this removes the link and not the file it points to, so the other file is
            // removed by its own name. In the cases where that one no longer exists, the failure
            // is ignored.
            QFile::remove(file);
            QFile::remove(dir.filePath("other"));
            EXPECT_EQ(entries(), QStringList()) << "nothing left behind";
        }
    }
}

TEST_F(FileReplaceTest, AbandonedStagesLeaveNothing)
{
    const QString file = make("f.txt", "old");
    {
        // Leaving the block destroys the target without a commit, as when a run is cancelled after
        // staging.
        ReplaceTarget target;
        ASSERT_EQ(target.open(file).status, FileStatus::Done);
        ASSERT_EQ(target.stage("new").status, FileStatus::Done);
    }
    EXPECT_EQ(read(file), "old");
    EXPECT_EQ(entries(), QStringList{"f.txt"});
}

} // namespace
