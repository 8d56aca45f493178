/*
 * Runs the file-system calls against real entries in a temporary folder: regular files, symbolic
 * links, named pipes, subfolders and a name that is not UTF-8. Each test has its own fixture
 * object and so starts from an empty folder, which it fills before asking pathStatus, listFolder,
 * readFile or realPath about it. Both sides of a result are compared, the kind or status and the
 * error text. Some entries and expected values come straight from POSIX calls, so they do not
 * depend on Qt's view of the file.
 */
#include "platform/system/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileSystemTest : public ::testing::Test
{
protected:
    // Returns the full path of the written file. The bytes are on disk once the local QFile is
    // destroyed on return, so a caller may read the file at once. A failed open is only recorded,
    // because ASSERT macros cannot be used in a function that returns a value.
    QString make(const QString &relative, const QByteArray &bytes = "x")
    {
        QFile file(dir.filePath(relative));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(FileSystemTest, PathStatusTellsWhatIsThere)
{
    const QString file = make("f.txt");
    ASSERT_TRUE(QFile::link(file, dir.filePath("link")));
    // The target is never created, so following this link finds nothing.
    ASSERT_TRUE(QFile::link(dir.filePath("nothing"), dir.filePath("broken")));
    // A link to itself: resolving it ends in an error rather than in absence, hence Failed and not
    // Missing below.
    ASSERT_TRUE(QFile::link(dir.filePath("loop"), dir.filePath("loop")));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    QDir(dir.path()).mkdir("sub");

    // A link takes the kind of its target. A path that goes through a regular file, f.txt/below,
    // counts as Missing. The 5000-character name is longer than the system accepts, so nothing can
    // be said about its presence and the kind is Failed.
    const struct
    {
        QString path;
        PathKind kind;
    } cases[] = {
        {file, PathKind::File},
        {dir.filePath("link"), PathKind::File},
        {dir.filePath("broken"), PathKind::Missing},
        {dir.filePath("f.txt/below"), PathKind::Missing},
        {dir.filePath("pipe"), PathKind::Other},
        {dir.filePath("sub"), PathKind::Folder},
        {dir.filePath("loop"), PathKind::Failed},
        {dir.filePath(QString(5000, u'a')), PathKind::Failed},
    };
    for (const auto &c : cases) {
        const PathStatus status = pathStatus(c.path);
        // Only the first 80 characters are printed, which keeps the 5000-character name out of the
        // failure message.
        EXPECT_EQ(status.kind, c.kind) << c.path.left(80).toStdString();
        // A reason accompanies Failed and no other kind; a missing path is an ordinary answer
        // without error text.
        EXPECT_EQ(status.error.reason.isEmpty(), c.kind != PathKind::Failed) << c.path.left(80).toStdString();
        EXPECT_FALSE(status.error.exhausted);
    }
}

TEST_F(FileSystemTest, ListingSortsEntriesIntoFilesAndFolders)
{
    const QString file = make("f.txt");
    make(".hidden");
    ASSERT_TRUE(QFile::link(file, dir.filePath("link")));
    ASSERT_TRUE(QFile::link(dir.filePath("nothing"), dir.filePath("broken")));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    QDir(dir.path()).mkdir("sub");
    QDir(dir.path()).mkdir(".git");
    ASSERT_TRUE(QFile::link(dir.filePath("sub"), dir.filePath("sublink")));

    // Listed with a trailing slash here and without one below; both forms have to work.
    const FolderEntries entries = listFolder(dir.path() + "/");
    // Compared as sets, so the order of the listing does not matter. The broken link and the pipe
    // count as files, and hidden names are included.
    EXPECT_EQ(QSet<QString>(entries.files.begin(), entries.files.end()),
              QSet<QString>({"f.txt", ".hidden", "link", "broken", "pipe"}));
    EXPECT_EQ(QSet<QString>(entries.folders.begin(), entries.folders.end()),
              QSet<QString>({"sub", ".git", "sublink"}));
    // A link to a folder appears twice: among the folders and in this set, which tells it from a
    // real folder.
    EXPECT_EQ(entries.folderLinks, QSet<QString>{"sublink"});
    EXPECT_EQ(entries.error.reason, QString());

    const FolderEntries folders = listFolder(dir.path(), FolderListing::FoldersOnly);
    EXPECT_TRUE(folders.files.isEmpty());
    EXPECT_EQ(QSet<QString>(folders.folders.begin(), folders.folders.end()),
              QSet<QString>({"sub", ".git", "sublink"}));
    EXPECT_EQ(folders.folderLinks, QSet<QString>{"sublink"});

    // Unlike pathStatus, listing a folder that does not exist does give a reason, in the system's
    // own words.
    const FolderEntries missing = listFolder(dir.filePath("missing"));
    EXPECT_TRUE(missing.files.isEmpty());
    EXPECT_EQ(missing.error.reason.toStdString(), "No such file or directory");
}

TEST_F(FileSystemTest, NamesThatAreNotUtf8RoundTrip)
{
    // 0xE9 would have to be followed by continuation bytes and 0xFF occurs nowhere in UTF-8, so
    // neither byte can be decoded normally.
    const QByteArray name("caf\xE9\xFF.txt");
    const QByteArray native = QFile::encodeName(dir.path()) + '/' + name;
    FILE *file = std::fopen(native.constData(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("x", file);
    std::fclose(file);

    const FolderEntries entries = listFolder(dir.path());
    ASSERT_EQ(entries.files.size(), 1);
    // The listed name has to carry the two stray bytes through QString, or the calls below would
    // look for a different file.
    const QString path = dir.filePath(entries.files[0]);
    EXPECT_EQ(pathStatus(path).kind, PathKind::File);
    const FileResult<FileContent> read = readFile(path);
    EXPECT_EQ(read.status, FileStatus::Done);
    EXPECT_EQ(read.value.bytes, "x");
    // The folder is resolved too, as the temporary folder may itself be reached through a link.
    EXPECT_EQ(realPath(path), realPath(dir.path()) + '/' + entries.files[0]);
    ::unlink(native.constData()); // a name the temporary folder's clean-up cannot spell
}

TEST_F(FileSystemTest, ReadsWholeRegularFilesWithTheirIdentity)
{
    QByteArray big(300000, 'a');
    // Content handled as a C string would end at this zero byte.
    big[123456] = '\0';
    make("big", big);
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test;
    // readFile has to return without waiting.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    make("empty", "");
    const FileResult<FileContent> read = readFile(dir.filePath("big"));
    EXPECT_EQ(read.status, FileStatus::Done);
    EXPECT_EQ(read.value.bytes, big);
    const FileIdentity &identity = read.value.identity;
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("big")).constData(), &status), 0);
    EXPECT_EQ(identity.file(), FileId(status.st_dev, status.st_ino));
    EXPECT_EQ(identity.size, 300000);
    // The cast comes before the multiplication so that the nanosecond count is computed in 64
    // bits.
    EXPECT_EQ(identity.modifiedNs, qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec);

    // The limit is inclusive: 300000 bytes are too many for 299999 but pass at 300000.
    EXPECT_EQ(readFile(dir.filePath("big"), {.sizeLimit = 299999}).status, FileStatus::TooLarge);
    EXPECT_EQ(readFile(dir.filePath("big"), {.sizeLimit = 300000}).status, FileStatus::Done);
    const FileResult<FileContent> empty = readFile(dir.filePath("empty"));
    EXPECT_EQ(empty.status, FileStatus::Done);
    EXPECT_EQ(empty.value.bytes, "");
    EXPECT_EQ(readFile(dir.filePath("missing")).status, FileStatus::Missing);
    // Whatever exists but is not a regular file, here a pipe and a folder, is reported as Missing
    // too.
    EXPECT_EQ(readFile(dir.filePath("pipe")).status, FileStatus::Missing);
    EXPECT_EQ(readFile(dir.path()).status, FileStatus::Missing);
    EXPECT_EQ(readFile(dir.filePath("big/x")).status, FileStatus::Missing);
}

} // namespace
