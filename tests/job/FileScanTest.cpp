/*
 * Checks scanFile, which reads a file in pieces and decides whether a replacement may change it,
 * against FileReplacer judging the same bytes whole. Small pieces put their boundaries inside
 * search texts, marks and characters, where a decision could go wrong. A scan ends in one of two
 * ways: the file is settled and left alone, or apply goes on from clearBefore, the offset up to
 * which the scan found no occurrence. Decoding the whole file gives the result that both must
 * agree with.
 */
#include "job/FileScan.h"
#include "RandomFile.h"
#include "support/Hex.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

// The scan of the file at path, in pieces of the given size.
FileScan scanned(const QString &path, const FileReplacer &replacer, qsizetype piece)
{
    // The reader and buffer are new for each scan, so nothing carries over between piece sizes.
    // EXPECT is used because googletest's ASSERT needs a function that returns void.
    FileReader reader;
    EXPECT_TRUE(reader.open(path).done()) << path.toStdString();
    QByteArray buffer;
    return scanFile(reader, replacer, buffer, {}, piece);
}

// Pieces judge a file as the whole file does, whatever their size; a file they let through is one
// decoding leaves as it is, and one they stop, replaced from where they found its first occurrence,
// gets the bytes of decoding.
TEST(FileScan, PiecesJudgeAsTheWholeFileAndReplacingFromThereGivesTheBytesOfDecoding)
{
    const QString finds[] = {"foo", "FOO", "oo", "is", "S", "k", "qz", "o\r\nf"};
    TempTree tree;
    // The fixed seed gives the same files on every run, so a failure can be repeated.
    QRandomGenerator random(2025);
    int settled = 0;
    for (int n = 0; n < 300; ++n) {
        const QByteArray file = randomFile(random, 60);
        const QString path = tree.write(QString::number(n), file);
        for (const QString &find : finds) {
            for (const bool ignoreCase : {false, true}) {
                const FileReplacer replacer({.find = find, .with = "bar", .caseSensitive = !ignoreCase});
                const FileChange plain = replacer.applyByDecoding(file);
                // A piece of 3 is filled by a UTF-8 mark alone, and the four bytes of the last
                // search text never fit in it.
                for (const qsizetype piece : {3, 4, 5, 8, 13}) {
                    // Called only when an assertion fails, so the text is not built for the many
                    // cases that pass.
                    const auto where = [&] {
                        return "file " + hexBytes(file) + " find " + find.toStdString() + " piece " +
                               std::to_string(piece) + (ignoreCase ? " ignoring case" : "");
                    };
                    const FileScan scan = scanned(path, replacer, piece);
                    ASSERT_TRUE(scan.status == FileStatus::Done) << where();
                    ASSERT_EQ(scan.mayChange, replacer.mayChange(file)) << where();
                    // A settled file is never decoded, so decoding must find neither a change nor
                    // a loss in it; a loss missed here would go unreported.
                    if (!scan.mayChange) {
                        ASSERT_FALSE(plain.changed) << where();
                        ASSERT_TRUE(plain.loss.isEmpty()) << where();
                        ++settled;
                        continue;
                    }
                    // Searching starts at clearBefore, so an offset past the first occurrence
                    // would show here as a missing replacement and a lower count.
                    const FileChange fast = replacer.apply(file, {}, scan.clearBefore);
                    ASSERT_EQ(fast.loss, plain.loss) << where();
                    ASSERT_EQ(fast.bytes, plain.bytes) << where();
                    ASSERT_EQ(fast.count, plain.count) << where();
                }
            }
        }
    }
    // Without a single settled file the checks in that branch would have passed by never running.
    EXPECT_GT(settled, 0);
}

TEST(FileScan, FindsAnOccurrenceAcrossEveryBoundary)
{
    const QByteArray filler = QByteArray("zephyr zeph yrine phyrinez ").repeated(3);
    TempTree tree;
    for (qsizetype at = 0; at <= filler.size(); ++at) {
        for (const bool ignoreCase : {false, true}) {
            const QByteArray text = QByteArray(filler).insert(at, ignoreCase ? "ZePhYrInE" : "zephyrine");
            const FileReplacer replacer({.find = "zephyrine", .with = "x", .caseSensitive = !ignoreCase});
            const FileScan scan = scanned(tree.write("f", text), replacer, 16);
            ASSERT_TRUE(scan.mayChange) << at;
            // The exact offset is expected, not the start of a piece. With the word at 10 it
            // covers bytes 10 to 18 and crosses the end of the first 16, yet clearBefore must be
            // 10.
            ASSERT_EQ(scan.clearBefore, at);
            const FileChange change = replacer.apply(text, {}, scan.clearBefore);
            ASSERT_EQ(change.count, 1) << at;
            // The default form also writes a mark and a last CR LF, whatever the file had before.
            ASSERT_EQ(change.bytes, utf8Mark + QByteArray(filler).insert(at, "x") + "\r\n") << at;
        }
    }
    // The filler holds parts of the word but never all of it, so near misses alone must not stop
    // the file.
    EXPECT_FALSE(
        scanned(tree.write("f", filler), FileReplacer({.find = "zephyrine", .with = "x"}), 16).mayChange);
}

// Bytes that only whole tell whether a file may change, put across every boundary.
TEST(FileScan, SeesMultiByteCharactersAcrossBoundaries)
{
    const struct
    {
        const char *what;
        QByteArray inserted;
        QString find;
        bool marked;
        bool mayChange;
    } cases[] = {
        {"long s upper-cases to S", "\xC5\xBF", "sun", false, true},
        {"the Kelvin sign upper-cases to itself", "\xE2\x84\xAA", "k", false, false},
        {"a UTF-8 sequence cut short after a mark", "\xE2\x84", "zephyrine", true, true},
        {"a stray continuation byte after a mark", "\x84", "zephyrine", true, true},
        {"a four-byte sequence after a mark", "\xF0\x9F\x98\x80", "zephyrine", true, false},
        {"an ANSI byte without a mark", "\xE9", "zephyrine", false, false},
    };
    // Has no s and no k, so in those two cases only the inserted character can make a difference.
    const QByteArray filler("the brown fox jumped over a lazy dog ");
    TempTree tree;
    for (const auto &c : cases) {
        const FileReplacer replacer({.find = c.find, .with = "x"});
        // The last place is after the filler, where a sequence cut short is ended by the end of
        // the file.
        for (qsizetype at = 0; at <= filler.size(); ++at) {
            const QByteArray file =
                (c.marked ? utf8Mark : QByteArray()) + QByteArray(filler).insert(at, c.inserted);
            const QString path = tree.write("f", file);
            for (const qsizetype piece : {3, 5, 16}) {
                ASSERT_EQ(scanned(path, replacer, piece).mayChange, c.mayChange)
                    << c.what << " at " << at << " piece " << piece;
            }
            const FileChange plain = replacer.applyByDecoding(file);
            // That a file may change is a suspicion, not a promise: the long s stops the scan, but
            // no "un" follows it, so decoding changes nothing. In the marked cases it is a loss
            // that decoding reports.
            ASSERT_EQ(plain.changed || !plain.loss.isEmpty(), c.mayChange && c.marked)
                << c.what << " at " << at;
        }
    }
}

TEST(FileScan, TellsWhatIsNoRegularFile)
{
    TempTree tree;
    const FileReplacer replacer({.find = "zephyrine", .with = "x", .caseSensitive = true});
    FileReader reader;
    ASSERT_TRUE(reader.open(tree.path()).done()); // a folder opens, but gives no bytes
    QByteArray buffer;
    EXPECT_EQ(scanFile(reader, replacer, buffer).status, FileStatus::Missing);
    // The device never runs out of bytes, so a scan that waited for the end would not return.
    ASSERT_TRUE(reader.open("/dev/zero").done()); // a device fills every piece
    EXPECT_EQ(scanFile(reader, replacer, buffer, {}, 16).status, FileStatus::Missing);
    // The same reader and buffer are used a third time, so open must start afresh.
    ASSERT_TRUE(reader.open(tree.write("empty", {})).done());
    // An empty file gives no bytes either, as the folder did, but it is a regular file and counts
    // as done.
    const FileScan empty = scanFile(reader, replacer, buffer);
    EXPECT_EQ(empty.status, FileStatus::Done);
    EXPECT_FALSE(empty.mayChange);
}

} // namespace
