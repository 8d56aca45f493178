#include "JobFixture.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

// What a run must never do, whatever happens around it: lose an edit made while it runs, write
// through a link put in a file's place, take one file twice, write text it could not decode,
// leave a file half-written or a temporary file behind. Changes during a run are made by the
// job's beforeReplace hook, at the moment a real editor would be unlucky, not by timing.

namespace {

class ReplaceSafetyTest : public JobTest
{
protected:
    void append(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    ReplaceOptions fooToBar(bool sync = true) const
    {
        return {.search = {.find = "foo", .with = "bar"}, .sync = sync};
    }
};

// The change is made once, right before the run checks the file it is about to replace.
TEST_F(ReplaceSafetyTest, AChangeBetweenReadingAndReplacingIsReadAgain)
{
    const struct
    {
        const char *what;
        std::function<void()> change;
        const char *file, *other; // bytes after the run; other empty: no other file
    } cases[] = {
        {"an edit appended", [this] { append("small.txt", "edit foo\n"); },
         "\xEF\xBB\xBF"
         "bar\r\nedit bar\r\n",
         ""},
        {"another file moved over it",
         [this] {
             write("moved.txt", "theirs foo");
             ASSERT_TRUE(::rename(QFile::encodeName(path("moved.txt")).constData(),
                                  QFile::encodeName(path("small.txt")).constData()) == 0);
         },
         "\xEF\xBB\xBF"
         "theirs bar\r\n",
         ""},
        // Links are followed, so the file the link leads to is read and replaced as itself; the
        // content read from small.txt never reaches it.
        {"a link put in its place",
         [this] {
             write("other.txt", "other foo");
             ASSERT_TRUE(QFile::remove(path("small.txt")));
             ASSERT_TRUE(QFile::link(path("other.txt"), path("small.txt")));
         },
         "\xEF\xBB\xBF"
         "other bar\r\n",
         "\xEF\xBB\xBF"
         "other bar\r\n"},
    };
    for (const bool sync : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (sync ? "" : ", without sync"));
            write("small.txt", "foo\n");
            QFile::remove(path("other.txt"));
            ReplaceOptions options = fooToBar(sync);
            int calls = 0;
            options.beforeReplace = [&](const QString &) {
                if (calls++ == 0)
                    c.change();
            };
            const ReplaceResult result = run("", {path("small.txt")}, {}, options);
            EXPECT_EQ(ErrorText(result), QString());
            EXPECT_EQ(result.changed, 1);
            EXPECT_EQ(read("small.txt"), c.file);
            if (*c.other) {
                EXPECT_TRUE(QFileInfo(path("small.txt")).isSymLink());
                EXPECT_EQ(read("other.txt"), c.other);
            }
            EXPECT_EQ(entries(),
                      *c.other ? QStringList({"other.txt", "small.txt"}) : QStringList{"small.txt"})
                << "leftovers";
            QFile::remove(path("small.txt"));
        }
    }
}

// A file staged in a batch and changed before the batch is committed is read again too.
TEST_F(ReplaceSafetyTest, AChangeWhileTheBatchWaitsIsReadAgain)
{
    const QString a = write("a.txt", "foo\n");
    const QString b = write("b.txt", "foo\n");
    ReplaceOptions options = fooToBar();
    options.beforeReplace = [&](const QString &file) {
        if (file == b)
            append("a.txt", "late foo\n");
    };
    const ReplaceResult result = run("", {a, b}, {}, options);
    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_EQ(read("a.txt"), bom + "bar\r\nlate bar\r\n");
    EXPECT_EQ(read("b.txt"), bom + "bar\r\n");
    EXPECT_EQ(entries(), QStringList({"a.txt", "b.txt"}));
}

TEST_F(ReplaceSafetyTest, AFileThatKeepsChangingStopsTheRun)
{
    const QString a = write("a.txt", "foo\n");
    const QString b = write("b.txt", "foo\n");
    const QString c = write("c.txt", "foo\n");
    ReplaceOptions options = fooToBar();
    options.beforeReplace = [&](const QString &file) {
        if (file == b)
            append("b.txt", "x");
    };
    const ReplaceResult result = run("", {a, b, c}, {}, options);
    EXPECT_EQ(ErrorText(result),
              QString("Cannot replace file \"%1\". It kept changing while it was being replaced.").arg(b));
    EXPECT_EQ(result.changed, 1);
    EXPECT_EQ(read("a.txt"), bom + "bar\r\n");
    EXPECT_EQ(read("b.txt"), "foo\nxxxx");
    EXPECT_EQ(read("c.txt"), "foo\n");
    EXPECT_EQ(entries(), QStringList({"a.txt", "b.txt", "c.txt"}));
}

TEST_F(ReplaceSafetyTest, TheFileIsLockedAgainstOtherRunsWhileItIsReplaced)
{
    const QString a = write("a.txt", "foo\n");
    ReplaceOptions options = fooToBar();
    bool locked = false;
    options.beforeReplace = [&](const QString &file) {
        QFile other(file);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        locked = ::flock(other.handle(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    };
    run("", {a}, {}, options);
    EXPECT_TRUE(locked);
}

// Two runs over the same files, the second started while the first holds a file: every file gets
// both changes, whichever run comes first to it.
TEST_F(ReplaceSafetyTest, TwoRunsAtOnceKeepBothChanges)
{
    QStringList files;
    for (int i = 0; i < 80; ++i)
        files.append(write(QString("f%1.txt").arg(i), "aaa bbb\n"));
    std::thread second;
    ReplaceResult secondResult;
    ReplaceOptions first{.search = {.find = "aaa", .with = "AAA1", .caseSensitive = true}};
    first.beforeReplace = [&](const QString &file) {
        if (file == files[3] && !second.joinable())
            second = std::thread([&] {
                ReplaceJob job;
                job.ExtractFilesList("", files, {});
                secondResult =
                    job.StartReplaceFiles({.search = {.find = "bbb", .with = "BBB2", .caseSensitive = true}});
            });
    };
    const ReplaceResult firstResult = run("", files, {}, first);
    second.join();
    EXPECT_EQ(firstResult.changed, 80);
    EXPECT_EQ(secondResult.changed, 80);
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(read(QString("f%1.txt").arg(i)), bom + "AAA1 BBB2\r\n") << i;
    EXPECT_EQ(entries().size(), 80);
}

// Other spellings, a link beside its file, a hard link, a folder listed twice: one file, once.
TEST_F(ReplaceSafetyTest, OneFileUnderSeveralPathsIsReplacedOnce)
{
    const QString file = write("d/a.txt", "x\n");
    ASSERT_TRUE(QFile::link(file, path("d/link.txt")));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("d/hard.txt")).constData()),
              0);
    job.ExtractFilesList("*.txt", {path("d/./a.txt"), path("d//a.txt")}, {path("d"), path("d/.")});
    EXPECT_EQ(job.FilesList(), QStringList{path("d/./a.txt")});
    const ReplaceResult result =
        job.StartReplaceFiles({.search = {.find = "x", .with = "xx", .caseSensitive = true}});
    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_EQ(result.checked, 1);
    EXPECT_EQ(result.changed, 1);
    EXPECT_EQ(result.changedFiles, QStringList{path("d/./a.txt")});
    EXPECT_EQ(read("d/a.txt"), bom + "xx\r\n");
    EXPECT_EQ(read("d/hard.txt"), bom + "xx\r\n");
    EXPECT_EQ(entries("d"), QStringList({"a.txt", "hard.txt", "link.txt"}));
}

// Files that cannot be decoded without loss, and running out of memory, stop the run like a file
// that cannot be read: the files before stay written, it and the later ones keep their bytes.
TEST_F(ReplaceSafetyTest, UndecodableFilesAndLackOfMemoryStopTheRunBeforeWriting)
{
    const QByteArray badUtf8 = bom + "foo \xE9";
    const QByteArray oddUtf16("\xFF\xFE"
                              "f\0o\0o\0\n",
                              9);
    const struct
    {
        const char *what;
        QByteArray b;
        bool throwing;
        const char *error;
    } cases[] = {
        {"ill-formed UTF-8", badUtf8, false,
         "Cannot decode file \"%1\". It is not valid UTF-8 after its UTF-8 byte-order mark."},
        {"odd UTF-16", oddUtf16, false,
         "Cannot decode file \"%1\". It is UTF-16 with an odd number of bytes."},
        {"out of memory", "foo\n", true, "Cannot open file \"%1\". Not enough memory."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString a = write("a.txt", "foo\n");
        const QString b = write("b.txt", c.b);
        const QString d = write("d.txt", "foo\n");
        ReplaceOptions options = fooToBar();
        options.beforeReplace = [&](const QString &file) {
            if (c.throwing && file == b)
                throw std::bad_alloc();
        };
        const ReplaceResult result = run("", {a, b, d}, {}, options);
        EXPECT_EQ(ErrorText(result), QString(c.error).arg(b));
        EXPECT_EQ(read("a.txt"), bom + "bar\r\n");
        EXPECT_EQ(read("b.txt"), c.b);
        EXPECT_EQ(read("d.txt"), "foo\n");
        EXPECT_EQ(entries(), QStringList({"a.txt", "b.txt", "d.txt"}));
    }
}

TEST_F(ReplaceSafetyTest, AStopRequestEndsTheRunBetweenFiles)
{
    QStringList files;
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        files.append(write(name, "foo\n"));
    ReplaceOptions options = fooToBar();
    qsizetype done = 0;
    options.progress = [&](const RunProgress &progress) { done = progress.filesDone; };
    options.stopRequested = [&] { return done == 2; };
    const ReplaceResult result = run("", files, {}, options);
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_EQ(result.changed, 2);
    EXPECT_EQ(read("b.txt"), bom + "bar\r\n");
    EXPECT_EQ(read("c.txt"), "foo\n");
    EXPECT_EQ(entries().size(), 4);
}

TEST_F(ReplaceSafetyTest, AFileWithoutWriteBitsIsRefusedEvenToRoot)
{
    const QString a = write("a.txt", "foo\n");
    const QString b = write("b.txt", "foo\n");
    ASSERT_EQ(::chmod(QFile::encodeName(b).constData(), 0444), 0);
    const ReplaceResult result = run("", {a, b}, {}, fooToBar());
    // The failure comes whole, for each front end to word.
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->operation, FileFailure::Operation::Create);
    EXPECT_EQ(result.failure->path, b);
    EXPECT_EQ(result.failure->reason, "Permission denied");
    EXPECT_EQ(ErrorText(result), QString("Cannot create file \"%1\". Permission denied.").arg(b));
    EXPECT_EQ(read("b.txt"), "foo\n");
    EXPECT_EQ(read("a.txt"), bom + "bar\r\n");
}

// The owner, extended attributes and hard links of a file stay what they were.
TEST_F(ReplaceSafetyTest, OwnersAttributesAndHardLinksAreKept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs root";
    const QString owned = write("owned.txt", "foo\n");
    ASSERT_EQ(::chown(QFile::encodeName(owned).constData(), 65534, 65534), 0);
    ASSERT_EQ(::setxattr(QFile::encodeName(owned).constData(), "user.origin", "test", 4, 0), 0);
    const QString linked = write("linked.txt", "foo\n");
    ASSERT_EQ(::link(QFile::encodeName(linked).constData(), QFile::encodeName(path("alias.txt")).constData()),
              0);

    const ReplaceResult result = run("", {owned, linked}, {}, fooToBar());

    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_EQ(result.changed, 2);
    EXPECT_EQ(QFileInfo(owned).ownerId(), 65534u);
    EXPECT_EQ(QFileInfo(owned).groupId(), 65534u);
    char value[8] = {};
    EXPECT_EQ(::getxattr(QFile::encodeName(owned).constData(), "user.origin", value, sizeof value), 4);
    EXPECT_EQ(read("alias.txt"), bom + "bar\r\n");
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(linked).constData(), &status), 0);
    EXPECT_EQ(status.st_nlink, 2u);
}

TEST_F(ReplaceSafetyTest, NamesThatAreNotUtf8AreReplacedToo)
{
    const QByteArray folder = QFile::encodeName(path("d"));
    QDir().mkpath(path("d"));
    const QByteArray names[] = {"caf\xE9.txt", "\xFF\xFE.txt", "\xC3\xA9t\xE9.txt", "plain.txt"};
    for (const QByteArray &name : names) {
        FILE *file = std::fopen((folder + '/' + name).constData(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("foo\n", file);
        std::fclose(file);
    }
    const ReplaceResult result = run("*.txt", {}, {path("d")}, fooToBar());
    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_EQ(result.changed, 4);
    for (const QByteArray &name : names) {
        FILE *file = std::fopen((folder + '/' + name).constData(), "r");
        ASSERT_NE(file, nullptr) << name.toHex().constData();
        char bytes[16] = {};
        std::fread(bytes, 1, sizeof bytes - 1, file);
        std::fclose(file);
        EXPECT_EQ(QByteArray(bytes), bom + "bar\r\n") << name.toHex().constData();
    }
    // Nothing else is there, and nothing stays: these names are beyond the temporary folder's
    // clean-up, which takes names as text.
    DIR *listing = ::opendir(folder.constData());
    ASSERT_NE(listing, nullptr);
    int others = 0;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            others += std::count(std::begin(names), std::end(names), name) == 1 ? 0 : 1;
    }
    ::closedir(listing);
    EXPECT_EQ(others, 0);
    for (const QByteArray &name : names)
        ::unlink((folder + '/' + name).constData());
}

} // namespace
