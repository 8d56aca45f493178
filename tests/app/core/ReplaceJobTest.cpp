/*
 * Runs a replace job on real files in a temporary folder and compares the bytes, counters and
 * lists it leaves. The early tests stop after the mask or the file list is built, the middle ones
 * go through run, which lists and then replaces, and the last group checks the static folder
 * helpers on trees of their own. A test's steps share one job object, so later cases in a loop
 * also show that a new call replaces the lists of the one before.
 */
#include "app/core/ReplaceJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray bom("\xEF\xBB\xBF");

class ReplaceJobTest : public ::testing::Test
{
protected:
    QString path(const QString &relative) const { return dir.filePath(relative); }

    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    QByteArray read(const QString &relative) const
    {
        QFile in(path(relative));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << relative.toStdString();
        return in.readAll();
    }

    ReplaceResult run(const QString &mask, const QStringList &files, const QStringList &folders,
                      const ReplaceOptions &options)
    {
        job.ExtractFilesList(mask, files, folders);
        return job.StartReplaceFiles(options);
    }

    QTemporaryDir dir;
    ReplaceJob job;
};

TEST_F(ReplaceJobTest, ExtensionsAreCutFromTheMaskText)
{
    // The star is dropped and both comma and semicolon separate, but nothing is trimmed: "*.txt,
    // *.md" gives ".txt" and " .md" with its space. Empty pieces are kept, so "*.TXT,," gives
    // three entries, and an empty mask gives one empty extension rather than an empty list.
    const struct
    {
        QString mask;
        QStringList expected;
    } cases[] = {
        {"*.txt,*.text", {".txt", ".text"}},
        {"*.txt;*.md", {".txt", ".md"}},
        {"*.txt, *.md", {".txt", " .md"}},
        {"", {""}},
        {"*", {""}},
        {"*.TXT,,", {".TXT", "", ""}},
    };
    for (const auto &c : cases) {
        job.GetExtensions(c.mask);
        EXPECT_EQ(job.Extensions, c.expected) << c.mask.toStdString();
    }
}

TEST_F(ReplaceJobTest, FolderFilesAreChosenByExactExtension)
{
    write("d/a.txt", "x");
    write("d/b.TXT", "x");
    write("d/c.text", "x");
    write("d/d.log", "x");
    write("d/noext", "x");
    write("d/.hidden.txt", "x");
    // A folder whose name matches the mask must not be listed as a file, and the file inside it
    // must not be found either, since the scan stays in the folder given.
    QDir().mkpath(path("d/sub.txt"));
    write("d/sub.txt/inner.txt", "x");

    // The comparison respects letter case, so b.TXT stays out for "*.txt". An empty extension
    // stands for names without a dot, which is why both "" and "*" find noext and not the whole
    // folder.
    const struct
    {
        QString mask;
        QStringList expected;
    } cases[] = {
        {"*.txt,*.text", {"a.txt", "c.text", ".hidden.txt"}},
        {"*.txt, *.text", {"a.txt", ".hidden.txt"}}, // " .text" matches nothing
        {"", {"noext"}},
        {"*", {"noext"}},
    };
    for (const auto &c : cases) {
        job.ExtractFilesList(c.mask, {}, {path("d")});
        QStringList expected;
        for (const QString &name : c.expected)
            expected.append(path("d/" + name));
        QStringList found = job.FilesList;
        // Both sides are sorted because this test is about which files are chosen, not about the
        // order in which the folder yields them.
        found.sort();
        expected.sort();
        EXPECT_EQ(found, expected) << c.mask.toStdString();
    }
}

TEST_F(ReplaceJobTest, FileListOrderAndDuplicates)
{
    const QString listed = write("d/b.txt", "x");
    const QString other = write("d/a.txt", "x");
    const QString log = write("e/notes.log", "x");
    write("later/c.txt", "x");

    // The folder is passed as "d/" with a trailing slash, yet its files must come out with the
    // same spelling as path gives. Otherwise b.txt would not be recognised as already listed.
    const FileListGaps gaps = job.ExtractFilesList("*.txt", {log, listed, path("nowhere.txt"), log},
                                                   {path("d/"), path("missing"), path("later")});

    // Listed files first, whatever their extension and without a duplicate test; the folder's copy of
    // a listed file is skipped; the missing folder ends the scan.
    EXPECT_EQ(job.FilesList, QStringList({log, listed, log, other}));
    EXPECT_EQ(gaps.missingFiles, QStringList{path("nowhere.txt")});
    EXPECT_EQ(gaps.missingFolder, path("missing"));
    EXPECT_EQ(gaps.unscannedFolders, QStringList{path("later")});
}

TEST_F(ReplaceJobTest, PathsThatDifferInCaseAreDifferentFilesHere)
{
    // Needs a file system that respects letter case; elsewhere the second write would overwrite
    // the first file. The listed A.txt must hide its own copy in the folder but not a.txt.
    const QString upper = write("d/A.txt", "x");
    const QString lower = write("d/a.txt", "x");
    job.ExtractFilesList("*.txt", {upper}, {path("d")});
    EXPECT_EQ(job.FilesList, QStringList({upper, lower}));
}

TEST_F(ReplaceJobTest, WritesChangedFilesAsUtf8WithBomAndCrLf)
{
    // The UTF-16 inputs need an explicit length because they contain zero bytes, and some literals
    // are split so that a following letter is not read as part of the hex escape. In ansi.txt,
    // which has no mark, byte E9 becomes U+00E9 and 81 becomes U+0081. In badbom.txt the mark
    // promises UTF-8, so the invalid FF turns into U+FFFD. In doublebom.txt one mark is consumed
    // and the second survives as text.
    const struct
    {
        const char *name;
        QByteArray before;
        QByteArray after; // empty: the file keeps its bytes
    } cases[] = {
        {"lf.txt", "one foo\ntwo", bom + "one bar\r\ntwo\r\n"},
        {"plain.txt", "nothing here\n", ""},
        {"utf16le.txt",
         QByteArray("\xFF\xFE"
                    "f\0o\0o\0\n\0",
                    10),
         bom + "bar\r\n"},
        {"utf16be.txt", QByteArray("\xFE\xFF\0f\0o\0o", 8), bom + "bar\r\n"},
        {"ansi.txt", "caf\xE9 foo \x81", bom + "caf\xC3\xA9 bar \xC2\x81\r\n"},
        {"bom.txt", bom + "foo\r\n", bom + "bar\r\n"},
        {"badbom.txt", bom + "foo \xFF", bom + "bar \xEF\xBF\xBD\r\n"},
        {"doublebom.txt", bom + bom + "foo",
         bom + "\xEF\xBB\xBF"
               "bar\r\n"},
        {"empty.txt", "", ""},
    };
    QStringList files;
    for (const auto &c : cases)
        files.append(write(c.name, c.before));

    // Files named directly are taken whatever the mask, so an empty one will do. Nine files are
    // checked; plain.txt and empty.txt hold no match, and the other seven have one match each,
    // which gives 7 for both counters.
    const ReplaceResult result = run("", files, {}, {"foo", "bar", true});

    EXPECT_EQ(result.error, QString());
    EXPECT_EQ(result.checked, 9);
    EXPECT_EQ(result.changed, 7);
    EXPECT_EQ(result.replacements, 7);
    for (const auto &c : cases)
        EXPECT_EQ(read(c.name), c.after.isEmpty() ? c.before : c.after) << c.name;
}

TEST_F(ReplaceJobTest, LetterCaseRules)
{
    // Replacing "foo" by "foo" changes nothing when letter case counts, so the file must stay as
    // it is. Without letter case the same pair also hits "Foo" and "FOO", which do change, and the
    // file is rewritten. An empty search text matches nothing.
    const struct
    {
        QString find, with;
        bool caseSensitive;
        QByteArray after; // empty: untouched
    } cases[] = {
        {"Foo", "x", false, bom + "x x x Fo\r\n"},
        {"Foo", "x", true, bom + "x foo FOO Fo\r\n"},
        {"foo", "foo", true, ""},
        {"foo", "foo", false, bom + "foo foo foo Fo\r\n"},
        {"", "x", false, ""},
    };
    for (const auto &c : cases) {
        // Writing truncates the file, so each case starts from the same text and not from the
        // previous result.
        const QString file = write("case.txt", "Foo foo FOO Fo\r\n");
        const ReplaceResult result = run("*.txt", {file}, {}, {c.find, c.with, c.caseSensitive});
        EXPECT_EQ(read("case.txt"), c.after.isEmpty() ? QByteArray("Foo foo FOO Fo\r\n") : c.after)
            << c.find.toStdString() << " " << c.caseSensitive;
        EXPECT_EQ(result.changed, c.after.isEmpty() ? 0 : 1);
    }
}

TEST_F(ReplaceJobTest, UnchangedFilesAreNotTouched)
{
    const QString file = write("keep.txt", "no match\n");
    // Three days back is far enough that a rewrite, even one with identical bytes, would show in
    // the modification time.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        // setFileTime needs an open file; the block closes it again before the job runs.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    run("", {file}, {}, {"zzz", "y"});
    EXPECT_EQ(QFileInfo(file).lastModified(), old);
}

TEST_F(ReplaceJobTest, DryRunCountsButWritesNothing)
{
    const QString a = write("a.txt", "foo foo");
    const QString b = write("b.txt", "bar");
    ReplaceOptions options{"foo", "x"};
    // The counters must be those of a real run: two matches in a.txt make one changed file and two
    // replacements, while the bytes on disk stay the same.
    options.dryRun = true;
    const ReplaceResult result = run("", {a, b}, {}, options);
    EXPECT_EQ(result.checked, 2);
    EXPECT_EQ(result.changed, 1);
    EXPECT_EQ(result.replacements, 2);
    EXPECT_EQ(read("a.txt"), "foo foo");
}

TEST_F(ReplaceJobTest, VanishedFilesAreSkippedAndStateIsKept)
{
    const QString a = write("a.txt", "foo");
    const QString b = write("b.txt", "foo");
    job.ExtractFilesList("*.txt", {a, b}, {});
    // The file disappears between listing and replacing, so run cannot be used here. The missing
    // file is no error and is not counted as checked, but progress still advances past it, giving
    // 1 and 2 for two listed files.
    QFile::remove(a);
    QList<qsizetype> progress;
    ReplaceOptions options{"foo", "bar"};
    options.progress = [&](qsizetype done, qsizetype) { progress.append(done); };
    const ReplaceResult result = job.StartReplaceFiles(options);
    EXPECT_EQ(result.error, QString());
    EXPECT_EQ(result.checked, 1);
    EXPECT_EQ(read("b.txt"), bom + "bar\r\n");
    EXPECT_EQ(progress, QList<qsizetype>({1, 2}));
    EXPECT_EQ(job.FilesList, QStringList({a, b}));
    EXPECT_EQ(job.Extensions, QStringList{".txt"});
}

TEST_F(ReplaceJobTest, WritingFollowsLinksAndKeepsPermissions)
{
    const QString target = write("real.txt", "foo");
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Read back instead of reusing the flags just set, since Qt can report additional ones, such
    // as those of the current user.
    const QFileDevice::Permissions permissions = QFile::permissions(target);
    const QString link = path("link.txt");
    ASSERT_TRUE(QFile::link(target, link));

    const ReplaceResult result = run("", {link}, {}, {"foo", "bar"});

    EXPECT_EQ(result.error, QString());
    // A save that put a new file in place of the path it was given would turn the link into a
    // plain file and leave real.txt unchanged.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(read("real.txt"), bom + "bar\r\n");
    EXPECT_EQ(QFile::permissions(target), permissions);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary left
}

class AddFoldersTest : public ReplaceJobTest
{
protected:
    // Returns void because ASSERT_TRUE can be used only in a function that does.
    void mkdirs(const QStringList &relatives)
    {
        for (const QString &relative : relatives)
            ASSERT_TRUE(QDir().mkpath(path(relative)));
    }
};

TEST_F(AddFoldersTest, SiblingsComeFirstThenEachSubtreeInOrder)
{
    mkdirs({"r/a/a1/deep", "r/b/b1", "r/.hidden"});
    write("r/file.txt", "x");
    QStringList list{"keep"};
    ReplaceJob::AddFoldersToArray(path("r"), list, true);

    // One entry that was there before, three direct subfolders, and three deeper ones: a1, deep
    // and b1. The plain file adds nothing.
    ASSERT_EQ(list.size(), 1 + 3 + 3);
    EXPECT_EQ(list[0], "keep");
    const QStringList top = list.mid(1, 3);
    EXPECT_EQ(QSet<QString>(top.begin(), top.end()),
              QSet<QString>({path("r/a"), path("r/b"), path("r/.hidden")}));
    // The order of siblings is up to the file system, so the rest of the expectation follows the
    // order found. If b came before a, r/b/b1 would be expected before r/a/a1 and r/a/a1/deep.
    QStringList expected = list.mid(0, 4);
    for (const QString &folder : top) {
        if (folder.endsWith("/a"))
            expected << path("r/a/a1") << path("r/a/a1/deep");
        if (folder.endsWith("/b"))
            expected << path("r/b/b1");
    }
    EXPECT_EQ(list, expected);

    QStringList flat;
    ReplaceJob::AddFoldersToArray(path("r/"), flat, false);
    EXPECT_EQ(flat, top);
    QStringList none;
    ReplaceJob::AddFoldersToArray(path("missing"), none, true);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(AddFoldersTest, LinkBackToAnAncestorIsListedButNotEntered)
{
    mkdirs({"r/a"});
    // The link makes a cycle, r/a/up leading back to r; entering it would list the same folders
    // again and again.
    ASSERT_TRUE(QFile::link(path("r"), path("r/a/up")));
    QStringList list;
    ReplaceJob::AddFoldersToArray(path("r"), list, true);
    EXPECT_EQ(list, QStringList({path("r/a"), path("r/a/up")}));
}

TEST_F(AddFoldersTest, AppendFoldersListsEachPathOnce)
{
    mkdirs({"r/a/a1", "s"});
    QStringList folders{path("s")};
    // Starting from s, the first path adds r, r/a and r/a/a1. The other two paths are then already
    // in the list and add nothing, and s keeps its place at the front.
    ReplaceJob::AppendFolders(folders, {path("r"), path("r/a"), path("s")}, true);
    EXPECT_EQ(folders, QStringList({path("s"), path("r"), path("r/a"), path("r/a/a1")}));

    QStringList plain;
    ReplaceJob::AppendFolders(plain, {path("r"), path("r")}, false);
    EXPECT_EQ(plain, QStringList{path("r")});
}

} // namespace
