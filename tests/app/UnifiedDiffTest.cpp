/*
 * Checks both steps of a diff: DiffLines turns two lists of lines into a script of Keep, Remove
 * and Add edits, and WriteUnifiedDiff prints two texts as hunks, in colour if asked. Printed hunks
 * are compared with fixed text. Scripts are mostly judged by replaying them with Apply and by
 * counting kept lines, since several scripts can be equally right.
 */
#include "app/commandline/UnifiedDiff.h"
#include "app/commandline/LineDiff.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The remarks in form go on a line of their own above the header; without any, that line is left
// out.
std::string Diff(const QString &before, const QString &after, bool colour = false,
                 const QStringList &form = {})
{
    QString text;
    QTextStream out(&text);
    WriteUnifiedDiff(out, {"/d/a.txt", before, after, form}, colour);
    out.flush();
    return text.toStdString();
}

// "1\n2\n...\nn\n"
QString Numbered(int n)
{
    QString text;
    for (int i = 1; i <= n; ++i)
        text += QString::number(i) + '\n';
    return text;
}

TEST(UnifiedDiffTest, HunksWithThreeLinesOfContext)
{
    const QString twenty = Numbered(20);
    const struct
    {
        const char *name;
        QString before, after;
        std::string hunks;
    } cases[] = {
        {"one line in the middle", twenty, QString(twenty).replace("\n10\n", "\nten\n"),
         "@@ -7,7 +7,7 @@\n 7\n 8\n 9\n-10\n+ten\n 11\n 12\n 13\n"},
        {"first and last lines, context cut at the ends", twenty,
         QString(twenty).replace("1\n2\n", "one\n2\n").replace("\n20\n", "\ntwenty\n"),
         "@@ -1,4 +1,4 @@\n-1\n+one\n 2\n 3\n 4\n@@ -17,4 +17,4 @@\n 17\n 18\n 19\n-20\n+twenty\n"},
        {"six lines apart: one hunk", twenty,
         QString(twenty).replace("\n5\n", "\nV\n").replace("\n12\n", "\nXII\n"),
         "@@ -2,14 +2,14 @@\n 2\n 3\n 4\n-5\n+V\n 6\n 7\n 8\n 9\n 10\n 11\n-12\n+XII\n 13\n 14\n 15\n"},
        {"seven lines apart: two hunks", twenty,
         QString(twenty).replace("\n5\n", "\nV\n").replace("\n13\n", "\nXIII\n"),
         "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+V\n 6\n 7\n 8\n@@ -10,7 +10,7 @@\n 10\n 11\n 12\n-13\n+XIII\n "
         "14\n 15\n 16\n"},
        {"a line split in two", "a\nb foo c\nd\n", "a\nb\nc\nd\n",
         "@@ -1,3 +1,4 @@\n a\n-b foo c\n+b\n+c\n d\n"},
        {"lines joined", "a\nfoo\nb\n", "a b\n", "@@ -1,3 +1 @@\n-a\n-foo\n-b\n+a b\n"},
        {"everything removed", "foo\n", "", "@@ -1 +0,0 @@\n-foo\n"},
        {"line breaks are not changes", "a\r\nb foo\rc", "a\nb x\nc\n",
         "@@ -1,3 +1,3 @@\n a\n-b foo\n+b x\n c\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Diff(c.before, c.after), "--- /d/a.txt\n+++ /d/a.txt\n" + c.hunks) << c.name;
}

TEST(UnifiedDiffTest, NothingForTheSameLines)
{
    // When the lines are the same, not even the file header is written.
    EXPECT_EQ(Diff("a\r\nb\r\n", "a\nb"), "");
    EXPECT_EQ(Diff("", ""), "");
}

TEST(UnifiedDiffTest, ColourLikeATerminalDiff)
{
    EXPECT_EQ(Diff("a\nfoo\n", "a\nbar\n", true,
                   {"gains a UTF-8 byte-order mark", "its LF line breaks become CR LF"}),
              "\x1b[1m# /d/a.txt: gains a UTF-8 byte-order mark; its LF line breaks become CR LF\x1b[m\n"
              "\x1b[1m--- /d/a.txt\x1b[m\n"
              "\x1b[1m+++ /d/a.txt\x1b[m\n"
              "\x1b[36m@@ -1,2 +1,2 @@\x1b[m\n"
              " a\n"
              "\x1b[31m-foo\x1b[m\n"
              "\x1b[32m+bar\x1b[m\n");
}

// Applies edits to before; fails the test when they do not fit it.
QStringList Apply(const std::vector<LineEdit> &edits, const QStringList &before, const QStringList &after)
{
    QStringList result;
    // i walks before and j walks after. Past the end value() gives an empty string instead of
    // asserting, so a script that is too long fails the test without aborting it.
    qsizetype i = 0, j = 0;
    for (LineEdit edit : edits) {
        switch (edit) {
        case LineEdit::Keep:
            EXPECT_EQ(before.value(i), after.value(j)) << "kept lines differ at " << i << ", " << j;
            result << before.value(i++);
            ++j;
            break;
        case LineEdit::Remove:
            ++i;
            break;
        case LineEdit::Add:
            result << after.value(j++);
            break;
        }
    }
    // Catches a script that lacks Removes at its end, which the result alone would not show.
    EXPECT_EQ(i, before.size());
    return result;
}

qsizetype Kept(const std::vector<LineEdit> &edits)
{
    return std::count(edits.begin(), edits.end(), LineEdit::Keep);
}

TEST(LineDiffTest, EditsTurnBeforeIntoAfter)
{
    // Random lines from a few values, so that every line repeats and anchors are rare, and changes of
    // a few lines in long files, where anchors do the work.
    QRandomGenerator random(16);
    // The fixed seed makes a failure repeatable. bounded leaves out its limit, so bounded(12)
    // gives 0 to 11 lines, empty lists included.
    const auto lines = [&](int count, int values) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << QString::number(random.bounded(values));
        return list;
    };
    for (int round = 0; round < 300; ++round) {
        const QStringList before = lines(random.bounded(12), 3), after = lines(random.bounded(12), 3);
        EXPECT_EQ(Apply(DiffLines(before, after), before, after), after);
    }
    for (int round = 0; round < 20; ++round) {
        const QStringList before = lines(2000, 1 << 30);
        QStringList after = before;
        for (int change = 0; change < 5; ++change)
            after[random.bounded(after.size())] = "changed";
        const std::vector<LineEdit> edits = DiffLines(before, after);
        EXPECT_EQ(Apply(edits, before, after), after);
        // At most five places differ, fewer if one is drawn twice, so at least 1,995 of the 2,000
        // lines can be kept.
        EXPECT_GE(Kept(edits), before.size() - 5);
    }
}

TEST(LineDiffTest, ShortestScriptWhereNoLineIsUnique)
{
    // The longest common subsequence of these is "a b a": three lines kept.
    EXPECT_EQ(Kept(DiffLines({"a", "b", "a", "b"}, {"b", "a", "b", "a"})), 3);
}

TEST(LineDiffTest, LargeFilesWithoutCommonLinesAreReplacedWhole)
{
    const QStringList before(5000, "x"), after(5000, "y");
    const std::vector<LineEdit> edits = DiffLines(before, after);
    // Must hold before the ranges below reach 5,000 edits into the script.
    ASSERT_EQ(edits.size(), 10000u);
    EXPECT_EQ(std::count(edits.begin(), edits.begin() + 5000, LineEdit::Remove), 5000);
    EXPECT_EQ(std::count(edits.begin() + 5000, edits.end(), LineEdit::Add), 5000);
}

} // namespace
