/*
 * Runs a replace job over small trees of real files, then compares the bytes on disk, the job's
 * list of files and the reported counts with what is expected. ExtractFilesList builds a list that
 * stays in the job and StartReplaceFiles works through it, so a test can change files between the
 * two; ApplyPlan instead takes its files from a plan gathered out of a preview. Callbacks in the
 * options watch a run or change files in the middle of it. Expected text mostly carries a UTF-8
 * mark and CRLF breaks, because a changed file is rewritten in that form unless the form is Kept.
 * The last tests cover the static functions that list folders.
 */
#include "JobFixture.h"
#include "job/FileScan.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using ReplaceJobTest = JobTest;

// The mask is cut as plain text: it is split at commas and semicolons, the star goes, and case and
// blanks stay. So "*.txt, *.md" gives ".txt" and " .md" with its space, and the two commas ending
// "*.TXT,," give two empty entries. An empty mask gives one empty extension, not an empty list;
// the next test relies on that to choose files without an extension.
TEST_F(ReplaceJobTest, ExtensionsAreCutFromTheMaskText)
{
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
        EXPECT_EQ(job.Extensions(), c.expected) << c.mask.toStdString();
    }
}

// Extensions are compared whole and by case: ".txt" takes neither b.TXT nor c.text. A leading dot
// does not keep a file out, so .hidden.txt counts as a .txt file.
TEST_F(ReplaceJobTest, FolderFilesAreChosenByExactExtension)
{
    write("d/a.txt", "x");
    write("d/b.TXT", "x");
    write("d/c.text", "x");
    write("d/d.log", "x");
    write("d/noext", "x");
    write("d/.hidden.txt", "x");
    // A folder whose name matches the mask: neither it nor the file inside may be listed, since
    // only files directly in the given folder are taken.
    QDir().mkpath(path("d/sub.txt"));
    write("d/sub.txt/inner.txt", "x");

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
        // One job serves all the cases, so each call must also start a new list instead of adding
        // to the former one.
        job.ExtractFilesList(c.mask, {}, {path("d")});
        QStringList expected;
        for (const QString &name : c.expected)
            expected.append(path("d/" + name));
        // The order within a folder is left to the directory listing, so both sides are sorted
        // before they are compared.
        QStringList found = job.FilesList();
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

    const FileListGaps gaps = job.ExtractFilesList("*.txt", {log, listed, path("nowhere.txt"), log},
                                                   {path("d/"), path("missing"), path("later")});

    // Listed files first, whatever their extension, each once; the folder's copy of a listed file is
    // skipped; the missing folder ends the scan.
    EXPECT_EQ(job.FilesList(), QStringList({log, listed, other}));
    // Only nowhere.txt is a gap here; the second mention of the log file is dropped without a
    // word, as the file is already in the list.
    ASSERT_EQ(gaps.files.size(), 1);
    EXPECT_EQ(gaps.files[0].path, path("nowhere.txt"));
    EXPECT_EQ(gaps.files[0].why, "does not exist");
    EXPECT_EQ(gaps.endOfScan.path, path("missing"));
    EXPECT_EQ(gaps.endOfScan.why, "does not exist");
    EXPECT_EQ(gaps.unscannedFolders, QStringList{path("later")});
    // One listed file not taken, the folder that ended the scan, and one folder after it: 1 + 1 +
    // 1.
    EXPECT_EQ(gaps.count(), 3);
}

// Every listed path that is not taken is said, with why.
TEST_F(ReplaceJobTest, SkippedPathsSayWhy)
{
    const QString file = write("d/a.txt", "x");
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    // Names of 300 characters exceed the 255 bytes that common Linux file systems allow, so the
    // lookup fails with an error other than "not found", and the reason has to carry the system's
    // message.
    const QString tooLong = path(QString(300, u'n') + "/" + QString(300, u'n'));
    const FileListGaps gaps =
        job.ExtractFilesList("*.txt", {path("d"), path("pipe"), tooLong, file}, {file, path("d")});
    EXPECT_EQ(job.FilesList(), QStringList{file});
    QStringList whys;
    for (const SkippedPath &skipped : gaps.files)
        whys.append(skipped.why);
    EXPECT_EQ(whys,
              QStringList({"is a folder", "is not a regular file", "cannot be reached: File name too long"}));
    // A file given among the folders ends the scan as a missing folder does. The folder d after it
    // is therefore not read, and it is reported as unscanned.
    EXPECT_EQ(gaps.endOfScan.path, file);
    EXPECT_EQ(gaps.endOfScan.why, "is not a folder");
    EXPECT_EQ(gaps.unscannedFolders, QStringList{path("d")});
}

// Out of descriptors, the run stops with an error before any file instead of skipping a folder it
// could not list.
TEST_F(ReplaceJobTest, RunningOutOfDescriptorsStopsTheRun)
{
    const QString file = write("d/a.txt", "foo");
    rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> taken;
    {
        // Every descriptor in use while the list is built (the limit lowered, so that this is quick).
        rlimit lowered = limit;
        // Only the soft limit goes down; the hard one stays, which is what lets the limit be
        // raised again below without privileges.
        lowered.rlim_cur = 64;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        // Opens until the system refuses, so no descriptor is left for reading the folder.
        for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            taken.push_back(fd);
        // No ASSERT may stand between here and the closing loop: it would return from the test
        // with the descriptors still taken and the limit still at 64, and later tests in this
        // process would fail for want of descriptors.
        job.ExtractFilesList("*.txt", {}, {path("d")});
        for (const int fd : taken)
            close(fd);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    }
    EXPECT_TRUE(job.FilesList().isEmpty());
    // Descriptors are free again by now, so the error can only come from the building of the list:
    // the job keeps it and reports it when the run starts.
    const ReplaceResult result = job.StartReplaceFiles({.search = {.find = "foo", .with = "bar"}});
    EXPECT_EQ(ErrorText(result), QString("Cannot open folder \"%1\". Too many open files.").arg(path("d")));
    EXPECT_EQ(read("d/a.txt"), "foo");
}

// Needs a file system that tells case apart; on one that does not, both writes would land in one
// file. The folder's a.txt must not be taken for a duplicate of the listed A.txt.
TEST_F(ReplaceJobTest, PathsThatDifferInCaseAreDifferentFilesHere)
{
    const QString upper = write("d/A.txt", "x");
    const QString lower = write("d/a.txt", "x");
    job.ExtractFilesList("*.txt", {upper}, {path("d")});
    EXPECT_EQ(job.FilesList(), QStringList({upper, lower}));
}

TEST_F(ReplaceJobTest, WritesChangedFilesAsUtf8WithBomAndCrLf)
{
    // The UTF-16 rows give their length because they hold zero bytes, at the first of which a
    // plain C string would end. Some literals are split because a hex escape takes in every hex
    // digit after it: joined, \xBF and "bar" would lose "ba" to the escape.
    const struct
    {
        const char *name;
        QByteArray before;
        // In ansi.txt the bytes are not valid UTF-8, so each becomes the character of the same
        // number: E9 turns into C3 A9 and 81 into C2 81. In doublebom.txt only the first mark is
        // taken as a mark; the second is text and stays. A last line without a break gains one.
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
        {"doublebom.txt", bom + bom + "foo",
         bom + "\xEF\xBB\xBF"
               "bar\r\n"},
        {"empty.txt", "", ""},
    };
    QStringList files;
    for (const auto &c : cases)
        files.append(write(c.name, c.before));

    const ReplaceResult result =
        run("", files, {}, {.search = {.find = "foo", .with = "bar", .caseSensitive = true}});

    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_EQ(result.checked, 8);
    // All but plain.txt, which has no match, and empty.txt; each of the six holds the search text
    // once.
    EXPECT_EQ(result.changed, 6);
    EXPECT_EQ(result.replacements, 6);
    for (const auto &c : cases)
        EXPECT_EQ(read(c.name), c.after.isEmpty() ? c.before : c.after) << c.name;
}

// Replacing foo by itself shows what counts as a change. Regardless of case, Foo and FOO become
// foo, so the file is written; with case respected the result equals the old text, and the file
// keeps its bytes without gaining a mark. An empty search text finds nothing.
TEST_F(ReplaceJobTest, LetterCaseRules)
{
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
        // Written anew for each case, as the former one may have changed it.
        const QString file = write("case.txt", "Foo foo FOO Fo\r\n");
        const ReplaceResult result =
            run("*.txt", {file}, {},
                {.search = {.find = c.find, .with = c.with, .caseSensitive = c.caseSensitive}});
        EXPECT_EQ(read("case.txt"), c.after.isEmpty() ? QByteArray("Foo foo FOO Fo\r\n") : c.after)
            << c.find.toStdString() << " " << c.caseSensitive;
        EXPECT_EQ(result.changed, c.after.isEmpty() ? 0 : 1);
    }
}

TEST_F(ReplaceJobTest, UnchangedFilesAreNotTouched)
{
    const QString file = write("keep.txt", "no match\n");
    // Three days back, so that a write during the run shows as a jump to the present. With a fresh
    // time, a quick rewrite could be hard to tell from none.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        // The time can only be set through an open file; the block closes it again before the run.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    run("", {file}, {}, {.search = {.find = "zzz", .with = "y"}});
    EXPECT_EQ(QFileInfo(file).lastModified(), old);
}

TEST_F(ReplaceJobTest, DryRunCountsButWritesNothing)
{
    const QString a = write("a.txt", "foo foo");
    const QString b = write("b.txt", "bar");
    ReplaceOptions options{.search = {.find = "foo", .with = "x"}};
    options.dryRun = true;
    const ReplaceResult result = run("", {a, b}, {}, options);
    EXPECT_EQ(result.checked, 2);
    // A dry run counts the files that would change, and both occurrences in a.txt, as a real run
    // would.
    EXPECT_EQ(result.changed, 1);
    EXPECT_EQ(result.replacements, 2);
    EXPECT_EQ(read("a.txt"), "foo foo");
}

// Applying a preview writes the occurrences it kept and nothing else, in either form; a file whose
// occurrences are all left out is not written, nor is one that changed after its preview, whether
// before the run reads it or while it waits for its turn.
TEST_F(ReplaceJobTest, ApplyingAPreviewWritesExactlyWhatItKept)
{
    for (const FileForm form : {FileForm::Rewritten, FileForm::Kept}) {
        // Each form starts from fresh files, since the round before has changed them.
        const QString a = write("a.txt", "foo 1\nfoo 2\nfoo 3\n");
        const QString b = write("b.txt", "foo foo\n");
        const QString c = write("c.txt", "foo\n");
        const QString d = write("d.txt", "foo\n");
        ReplaceOptions preview{.search = {.find = "FOO", .with = "bar", .form = form}, .dryRun = true};
        // The plan carries the search itself, form included, so the apply options below need
        // neither.
        ReplacePlan plan{.search = preview.search};
        preview.preview = [&](const FilePreview &file) {
            plan.files.append({file.path, file.sha256, file.count});
        };
        run("", {a, b, c, d}, {}, preview);
        ASSERT_EQ(plan.files.size(), 4);
        EXPECT_EQ(plan.files[0].occurrences, 3);
        // Indices count occurrences from zero: {1} leaves out the "foo 2" of a.txt, and {0, 1}
        // leaves out both in b.txt.
        plan.files[0].leftOut = {1};
        plan.files[1].leftOut = {0, 1};
        write("c.txt", "foo!\n");
        ReplaceOptions apply;
        // An ordinary run reads a file changed at this moment again and replaces in the new text.
        // A plan cannot do that, because its left-out indices count the occurrences of the
        // previewed text, so the file is reported as stale instead.
        apply.beforeReplace = [&](const QString &path) {
            if (path == d)
                write("d.txt", "foo?\n");
        };
        const ReplaceResult result = job.ApplyPlan(plan, apply);

        const QByteArray mark = form == FileForm::Kept ? "" : bom;
        const QByteArray lineBreak = form == FileForm::Kept ? "\n" : "\r\n";
        EXPECT_EQ(read("a.txt"), mark + "bar 1" + lineBreak + "foo 2" + lineBreak + "bar 3" + lineBreak);
        EXPECT_EQ(read("b.txt"), "foo foo\n");
        EXPECT_EQ(read("c.txt"), "foo!\n");
        EXPECT_EQ(read("d.txt"), "foo?\n");
        EXPECT_EQ(result.changedFiles, QStringList{a});
        EXPECT_EQ(result.replacements, 2);
        EXPECT_EQ(result.stale, (QStringList{c, d}));
        EXPECT_EQ(ErrorText(result), QString());
        EXPECT_EQ(plan.occurrences(), 4); // 2 + 0 + 1 + 1
        // The plan counts what it means to write: a, c and d. It does not learn that c and d
        // turned out stale, which is why this differs from the single changed file of the result.
        EXPECT_EQ(plan.filesWritten(), 3);
    }
}

// A picture holding the search text is named and left byte for byte as it was; the text beside it
// is replaced.
TEST_F(ReplaceJobTest, BinaryFilesAreSkippedAndLeftAsTheyAre)
{
    // The length is given because of the NUL bytes: a plain C string would end after the eighth
    // byte, before the search text.
    const QByteArray picture("\x89PNG\r\n\x1A\n\0\0\0\rIHDR foo \xFF\xD8", 23);
    const QString png = write("logo.png", picture);
    const QString txt = write("a.txt", "foo\n");
    const ReplaceResult result = run("", {png, txt}, {}, {.search = {.find = "foo", .with = "bar"}});
    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_EQ(read("logo.png"), picture);
    EXPECT_EQ(read("a.txt"), bom + "bar\r\n");
    EXPECT_EQ(result.changed, 1);
    ASSERT_EQ(result.skipped.size(), 1);
    EXPECT_EQ(result.skipped[0].path, png);
    EXPECT_EQ(result.skipped[0].why, "is not text (it holds NUL bytes and is neither UTF-8 nor UTF-16)");
    EXPECT_FALSE(result.skipped[0].missing);
}

TEST_F(ReplaceJobTest, VanishedFilesAreSkippedAndStateIsKept)
{
    const QString a = write("a.txt", "foo");
    const QString b = write("b.txt", "foo");
    job.ExtractFilesList("*.txt", {a, b}, {});
    // Removed once the list holds it. The run passes over it without an error and checks only
    // b.txt, yet the progress still steps for it and so reaches 2.
    QFile::remove(a);
    QList<qsizetype> progress;
    ReplaceOptions options{.search = {.find = "foo", .with = "bar"}};
    options.progress = [&](const RunProgress &done) { progress.append(done.filesDone); };
    const ReplaceResult result = job.StartReplaceFiles(options);
    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_EQ(result.checked, 1);
    EXPECT_EQ(read("b.txt"), bom + "bar\r\n");
    EXPECT_EQ(progress, QList<qsizetype>({1, 2}));
    // A run does not use up its list or drop the vanished file from it.
    EXPECT_EQ(job.FilesList(), QStringList({a, b}));
    EXPECT_EQ(job.Extensions(), QStringList{".txt"});
}

// The progress goes by the bytes the files had as the run began, in list order: it moves on while a
// large file is read, never back, never past the file in its turn, on the thread that runs the job,
// and ends at the total; also when the large file grew or shrank after the run began.
TEST_F(ReplaceJobTest, ProgressByBytesMovesOnWithinALargeFileAndEndsAtTheTotal)
{
    const QByteArray line = "the foo and the bar\r\n";
    const QByteArray large = line.repeated(6 * 1024 * 1024 / line.size()); // above what is read ahead
    const struct
    {
        const char *what;
        qsizetype change; // of the large file's size once the run began
    } cases[] = {{"as it was", 0}, {"grown since", 3 << 20}, {"shrunk since", -(1 << 20)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write("c.txt", "foo\r\n");
        write("d/a.txt", line.repeated(100));
        const QString big = write("d/big.txt", large);
        job.ExtractFilesList("*.txt", {path("c.txt")}, {path("d")});
        // For the order c.txt, a.txt, big.txt this is 0, 5, 2105 and 6293558: 5 bytes, 100 lines
        // of 21, then 299593 lines of 21.
        QList<qint64> spans{0}; // where each file starts in bytes, and the total
        for (const QString &file : job.FilesList())
            spans.append(spans.last() + QFileInfo(file).size());
        const qsizetype bigAt = job.FilesList().indexOf(big);
        // The listed c.txt comes before the folder's files, so some file is finished before the
        // large one's turn, and the callback below gets its moment to swap it.
        ASSERT_GE(bigAt, 1);

        QList<RunProgress> told;
        const auto caller = std::this_thread::get_id();
        ReplaceOptions options{.search = {.find = "foo", .with = "x"}};
        options.progress = [&](const RunProgress &progress) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            told.append(progress);
            // Before its turn, and whole at any moment, so that a look ahead finds it large either way.
            if (progress.filesDone == bigAt && c.change != 0 && QFileInfo(big).size() == large.size()) {
                // Growing keeps the whole text and adds lines; shrinking cuts the last 1 MiB and
                // adds none. The size no longer equals the original afterwards, so the swap
                // happens once.
                write("d/big.new", large.left(large.size() + qMin<qsizetype>(c.change, 0)) +
                                       line.repeated(qMax<qsizetype>(c.change, 0) / line.size()));
                ASSERT_EQ(::rename(qPrintable(path("d/big.new")), qPrintable(big)), 0);
            }
        };
        const ReplaceResult result = job.StartReplaceFiles(options);
        EXPECT_EQ(ErrorText(result), QString());
        EXPECT_EQ(result.changed, 3);

        ASSERT_FALSE(told.isEmpty());
        qsizetype withinLarge = 0;
        for (qsizetype i = 0; i < told.size(); ++i) {
            const RunProgress &now = told[i];
            EXPECT_EQ(now.files, 3);
            // The total stays the one measured at the start, even when the large file has changed
            // its size since.
            EXPECT_EQ(now.bytes, spans.last());
            EXPECT_GE(now.bytesDone, spans[now.filesDone]) << i;
            // The end of the file in its turn is the upper bound, so a file that grew must not
            // push the count into the next one's share. After the last file the index stays at 3,
            // the total.
            EXPECT_LE(now.bytesDone, spans[qMin(now.filesDone + 1, qsizetype(3))]) << i;
            if (i > 0) {
                EXPECT_GE(now.filesDone, told[i - 1].filesDone) << i;
                EXPECT_GE(now.bytesDone, told[i - 1].bytesDone) << i;
            }
            if (now.filesDone == bigAt && now.bytesDone > spans[bigAt] && now.bytesDone < spans[bigAt + 1])
                ++withinLarge;
        }
        // Reports strictly inside the large file's span; a job that told only of finished files
        // would give none.
        EXPECT_GE(withinLarge, 3);
        EXPECT_EQ(told.last().filesDone, 3);
        EXPECT_EQ(told.last().bytesDone, spans.last());
    }
}

// A run scans files a piece at a time and reads whole only those that may change: an occurrence or a
// character across the boundary of two pieces counts as anywhere else.
TEST_F(ReplaceJobTest, WhatLiesAcrossAPieceBoundaryCounts)
{
    // Its lines put the boundary amid the text of one, away from its line break.
    const QByteArray line = "lorem ipsum dolor sit amet, consectetur\r\n";
    // About two pieces long, so the first boundary has text on both sides.
    const QByteArray filler = line.repeated(2 * scanPiece / line.size());
    const QByteArray find = "zephyrine";
    // Ten positions for nine letters: at the first the word ends exactly at the boundary, at the
    // last it starts there, and the eight between are cut by it, once after each letter but the
    // last.
    for (qsizetype at = scanPiece - find.size(); at <= scanPiece; ++at) {
        const QString file = write("a.txt", QByteArray(filler).insert(at, find));
        const ReplaceResult result =
            run("", {file}, {}, {.search = {.find = "Zephyrine", .with = "x"}, .sync = false});
        ASSERT_EQ(result.replacements, 1) << at;
        ASSERT_EQ(read("a.txt"), bom + QByteArray(filler).insert(at, "x")) << at;
    }
    // A UTF-8 mark promises UTF-8 to the end, which a sequence cut by the boundary keeps and a
    // sequence cut short breaks.
    const QByteArray kelvin = "\xE2\x84\xAA";
    // The character has three bytes, so these two starts put the boundary after its second and
    // after its first byte. The position counts from the start of the file, hence the mark's size
    // is taken off for the insertion.
    for (qsizetype at = scanPiece - 2; at < scanPiece; ++at) {
        const QByteArray kept = bom + QByteArray(filler).insert(at - bom.size(), kelvin);
        write("a.txt", kept);
        const ReplaceResult whole =
            run("", {path("a.txt")}, {}, {.search = {.find = "zephyrine", .with = "x"}});
        EXPECT_EQ(ErrorText(whole), QString()) << at;
        EXPECT_EQ(read("a.txt"), kept) << at;
        // Without its third byte the sequence runs into a plain letter. The search text is not in
        // the file, so the error must come from checking the encoding, not from a replacement.
        write("a.txt", bom + QByteArray(filler).insert(at - bom.size(), kelvin.first(2)));
        const ReplaceResult cut =
            run("", {path("a.txt")}, {}, {.search = {.find = "zephyrine", .with = "x"}});
        EXPECT_NE(ErrorText(cut), QString()) << at;
    }
}

TEST_F(ReplaceJobTest, WritingFollowsLinksAndKeepsPermissions)
{
    const QString target = write("real.txt", "foo");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so permissions
    // lost in a rewrite would show there.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QFileDevice::Permissions permissions = QFile::permissions(target);
    const QString link = path("link.txt");
    ASSERT_TRUE(QFile::link(target, link));

    const ReplaceResult result = run("", {link}, {}, {.search = {.find = "foo", .with = "bar"}});

    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(read("real.txt"), bom + "bar\r\n");
    EXPECT_EQ(QFile::permissions(target), permissions);
    // The link and its target, and nothing else.
    EXPECT_EQ(QDir(path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary left
}

class AddFoldersTest : public JobTest
{
protected:
    // Makes missing parents too. An ASSERT that fails in here ends only this function; the test
    // goes on, though marked as failed.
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
    list += ReplaceJob::SubFolders(path("r"), true);

    // "keep", the three folders directly in r, then a1, deep and b1. The file in r is not counted.
    ASSERT_EQ(list.size(), 1 + 3 + 3);
    EXPECT_EQ(list[0], "keep");
    // The order of siblings comes from the directory listing, so they are compared as a set. The
    // order found is then used to work out where each subtree must follow.
    const QStringList top = list.mid(1, 3);
    EXPECT_EQ(QSet<QString>(top.begin(), top.end()),
              QSet<QString>({path("r/a"), path("r/b"), path("r/.hidden")}));
    QStringList expected = list.mid(0, 4);
    for (const QString &folder : top) {
        if (folder.endsWith("/a"))
            expected << path("r/a/a1") << path("r/a/a1/deep");
        if (folder.endsWith("/b"))
            expected << path("r/b/b1");
    }
    EXPECT_EQ(list, expected);

    // A slash at the end of the root must not double in the paths, and without recursion just the
    // siblings come, in the same order.
    EXPECT_EQ(ReplaceJob::SubFolders(path("r/"), false), top);
    EXPECT_TRUE(ReplaceJob::SubFolders(path("missing"), true).isEmpty());
}

// A folder link is followed only into a folder of the tree that is not listed yet.
TEST_F(AddFoldersTest, FolderLinksBackOrOutOfTheTreeAreLeftOut)
{
    mkdirs({"r/a", "r/b/b1", "outside/o1"});
    ASSERT_TRUE(QFile::link(path("r"), path("r/a/up")));
    ASSERT_TRUE(QFile::link(path("outside"), path("r/a/out")));
    ASSERT_TRUE(QFile::link(path("r/b/b1"), path("r/a/to-b1")));
    // Always left out: r/a is listed among the siblings before either subtree is entered, so this
    // link leads to a folder already in the list.
    ASSERT_TRUE(QFile::link(path("r/a"), path("r/b/to-a")));
    const QStringList list = ReplaceJob::SubFolders(path("r"), true);
    // to-b1 is listed only when r/a is listed before r/b (the listing decides).
    for (const char *listed : {"r/a", "r/b", "r/b/b1"})
        EXPECT_TRUE(list.contains(path(listed))) << listed;
    for (const char *left : {"r/a/up", "r/a/out", "r/b/to-a", "r/a/out/o1"})
        EXPECT_FALSE(list.contains(path(left))) << left;
    // With r/a first, to-b1 is met before b1 is listed and both appear, making four. With r/b
    // first, b1 is already there, the link is dropped, and three remain.
    EXPECT_EQ(list.size(), list.contains(path("r/a/to-b1")) ? 4 : 3) << list.join(' ').toStdString();
}

TEST_F(AddFoldersTest, AppendFoldersListsEachPathOnce)
{
    mkdirs({"r/a/a1", "s"});
    QStringList folders{path("s")};
    // r/a arrives twice, as given and as a subfolder of r, and s is in the list beforehand; each
    // must keep a single entry.
    ReplaceJob::AppendFolders(folders, {path("r"), path("r/a"), path("s")}, true);
    EXPECT_EQ(folders, QStringList({path("s"), path("r"), path("r/a"), path("r/a/a1")}));

    QStringList plain;
    // Without recursion only the given folder is added, not r/a below it, and a repeat within the
    // same call is dropped as well.
    ReplaceJob::AppendFolders(plain, {path("r"), path("r")}, false);
    EXPECT_EQ(plain, QStringList{path("r")});
}

} // namespace
