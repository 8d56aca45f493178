/*
 * Exercises the file system helpers on real files, links, pipes and folders. Each test builds its
 * entries in a temporary folder of its own, calls the helpers, and compares what they report with
 * what was put there. The pipes come from mkfifo, so the tests need a POSIX system.
 */
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class FileSystemTest : public ::testing::Test
{
protected:
    // Gives back the full path. The QFile closes on return, so the bytes are on hand for the
    // caller's next step. A failed open is only an EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    QString make(const QString &relative, const QByteArray &bytes = "x")
    {
        QFile file(dir.filePath(relative));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Deleted with its contents when the fixture is destroyed after each test.
    QTemporaryDir dir;
};

TEST_F(FileSystemTest, OnlyRegularFilesExistAsFiles)
{
    const QString file = make("f.txt");
    ASSERT_TRUE(QFile::link(file, dir.filePath("link")));
    ASSERT_TRUE(QFile::link(dir.filePath("nothing"), dir.filePath("broken")));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    QDir(dir.path()).mkdir("sub");

    EXPECT_TRUE(fileExists(file));
    EXPECT_TRUE(fileExists(dir.filePath("link")));
    EXPECT_FALSE(fileExists(dir.filePath("broken")));
    EXPECT_FALSE(fileExists(dir.filePath("pipe")));
    EXPECT_FALSE(fileExists(dir.filePath("sub")));
    EXPECT_TRUE(folderExists(dir.filePath("sub")));
    EXPECT_FALSE(folderExists(file));

    ASSERT_TRUE(QFile::link(dir.filePath("sub"), dir.filePath("sublink")));
    // Whatever is not a folder, or a link to one, is listed under files, even the broken link and
    // the pipe that fileExists denies. Sets keep the check free of listing order.
    const FolderEntries entries = listFolder(dir.path());
    EXPECT_EQ(QSet<QString>(entries.files.begin(), entries.files.end()),
              QSet<QString>({"f.txt", "link", "broken", "pipe"}));
    EXPECT_EQ(QSet<QString>(entries.folders.begin(), entries.folders.end()),
              QSet<QString>({"sub", "sublink"}));
}

TEST_F(FileSystemTest, ListingIncludesHiddenEntries)
{
    make(".hidden");
    QDir(dir.path()).mkdir(".git");
    const FolderEntries entries = listFolder(dir.path() + "/");
    EXPECT_EQ(entries.files, QStringList{".hidden"});
    EXPECT_EQ(entries.folders, QStringList{".git"});
    EXPECT_TRUE(listFolder(dir.filePath("missing")).files.isEmpty());
}

TEST_F(FileSystemTest, ReadsWholeRegularFiles)
{
    // The size and the NUL in the middle would expose a read that stops early.
    QByteArray big(300000, 'a');
    big[123456] = '\0';
    make("big", big);
    // Nothing writes to this pipe, so an ordinary blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    make("empty", "");
    QByteArray bytes;
    QString reason;
    EXPECT_EQ(readFile(dir.filePath("big"), bytes, reason), ReadStatus::Read);
    EXPECT_EQ(bytes, big);
    // The limit is inclusive: 300000 bytes pass at 300000 but not at 299999.
    EXPECT_EQ(readFile(dir.filePath("big"), bytes, reason, 299999), ReadStatus::TooLarge);
    EXPECT_EQ(readFile(dir.filePath("big"), bytes, reason, 300000), ReadStatus::Read);
    EXPECT_EQ(readFile(dir.filePath("empty"), bytes, reason), ReadStatus::Read);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(readFile(dir.filePath("missing"), bytes, reason), ReadStatus::Missing);
    EXPECT_EQ(readFile(dir.filePath("pipe"), bytes, reason), ReadStatus::Missing);
    EXPECT_EQ(readFile(dir.path(), bytes, reason), ReadStatus::Missing);
    EXPECT_EQ(readFile(dir.filePath("big/x"), bytes, reason), ReadStatus::Missing);
}

TEST_F(FileSystemTest, SafeWriteReplacesContentKeepingPermissionsAndLinks)
{
    // Longer than the new content, so a leftover tail would show.
    const QString file = make("f.txt", "old content that is longer");
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const QFileDevice::Permissions permissions = QFile::permissions(file);
    ASSERT_TRUE(QFile::link(file, dir.filePath("link")));

    const WriteResult result = writeFileSafely(dir.filePath("link"), "new");

    EXPECT_EQ(result.status, WriteStatus::Written);
    EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), "new");
    EXPECT_EQ(QFile::permissions(file), permissions);
    // Only f.txt and link may remain; a leftover temporary file, even a hidden one, would raise
    // the count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

} // namespace
