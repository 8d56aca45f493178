/*
 * Checks the texts that tell the person about a replace run: at rest, during it and after it. A
 * table feeds hand-made results and gaps through DescribeRun and compares the short summary and
 * the longer full text word for word, so a change of wording must be made here too. Separate tests
 * cover the resting and progress lines, folders whose sub-folders could not be listed, and masks
 * with a space.
 */
#include "app/RunNotice.h"
#include "job/FrontEnd.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. gaps names what was not found or not searched, and stays empty where the
// run found everything it was given.
struct NoticeCase
{
    const char *name;
    ReplaceResult result;
    FileListGaps gaps;
    QString find;
    QString summary;
    QString fullText;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row by its name; without
// it the row would be shown as raw bytes.
void PrintTo(const NoticeCase &c, std::ostream *os)
{
    *os << c.name;
}

class RunNoticeTest : public ::testing::TestWithParam<NoticeCase>
{
};

TEST_P(RunNoticeTest, SaysWhatTheRunDidAndWhatWasNotThere)
{
    const RunNotice notice =
        DescribeRun(GetParam().result, GetParam().gaps, {.find = GetParam().find}, DefaultMask);
    EXPECT_EQ(notice.Summary, GetParam().summary);
    EXPECT_EQ(notice.FullText(), GetParam().fullText);
}

// Leaving out failure means that no error stopped the run.
ReplaceResult Run(qsizetype checked, qsizetype changed, qsizetype replacements,
                  std::optional<FileFailure> failure = {})
{
    return {.checked = checked, .changed = changed, .replacements = replacements, .failure = failure};
}

// The long search text is cut after 23 characters, in the full text too. With a gap the summary
// turns short, as in "2 of 4 changed", while the full text keeps the whole sentence and the full
// paths. The last member of gaps holds the folders that came after the one not found.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunNoticeTest,
    ::testing::Values(
        NoticeCase{"one file",
                   Run(1, 1, 1),
                   {},
                   "cat",
                   "1 of 1 file changed, 1 replacement",
                   "1 of 1 file changed, 1 replacement"},
        NoticeCase{"thousands",
                   Run(20000, 1200, 31000),
                   {},
                   "cat",
                   "1,200 of 20,000 files changed, 31,000 replacements",
                   "1,200 of 20,000 files changed, 31,000 replacements"},
        NoticeCase{"a long search text",
                   Run(1, 0, 0),
                   {},
                   "a search text longer than the label has room for",
                   "No file contains \"a search text longer th\u2026\" (1 checked)",
                   "No file contains \"a search text longer th\u2026\" (1 checked)"},
        NoticeCase{"empty search text",
                   Run(3, 0, 0),
                   {},
                   "",
                   "The search text is empty (3 checked)",
                   "The search text is empty (3 checked)"},
        NoticeCase{"nothing listed", Run(0, 0, 0), {}, "cat", "No file to check", "No file to check"},
        NoticeCase{"stopped",
                   Run(2, 0, 0,
                       FileFailure{FileFailure::Operation::Write, "/data/a.txt", "No space left on device"}),
                   {},
                   "cat",
                   "Stopped by an error; no file changed",
                   "Stopped by an error; no file changed\nStream write error\nFile: /data/a.txt\n"
                   "Reason: No space left on device"},
        NoticeCase{
            "a folder with two after it",
            Run(0, 0, 0),
            {{}, {}, {"/data/old", "does not exist", true}, {"/data/a", "/data/b"}},
            "cat",
            "\u26A0 nothing checked \u00B7 no folder \"old\", 2 after it not searched",
            "No file to check\nFolder not found: /data/old; the 2 folders after it were not searched:\n"
            "Folder not searched: /data/a\nFolder not searched: /data/b"},
        NoticeCase{"the last folder",
                   Run(4, 2, 2),
                   {{}, {}, {"/data/old", "does not exist", true}, {}},
                   "cat",
                   "\u26A0 2 of 4 changed \u00B7 no folder \"old\"",
                   "2 of 4 files changed, 2 replacements\nFolder not found: /data/old"}));

TEST(RestingAndProgressNotices, SayHowMasksAreWrittenAndHowFarTheRunIs)
{
    EXPECT_EQ(RestingNotice("*.txt,*.text"), "Masks: *.txt,*.text (split at , or ;)");
    EXPECT_EQ(RestingNotice("*.md"), "Masks: *.md (split at , or ;)");
    // The share goes by bytes, rounded down so that 100 % means done; by files when all are empty.
    const struct
    {
        // Files checked, files in total, bytes done, bytes in total. In the first row the files
        // alone would give 6 %, but 70 of 1,000 million bytes give the 7 % expected. One byte
        // short of 600 million still shows 99 %.
        RunProgress progress;
        const char *notice;
    } cases[] = {
        {{1200, 20000, 70'000'000, 1'000'000'000}, "Checking 1,200 of 20,000 files, 7 %\u2026"},
        {{0, 1, 0, 0}, "Checking 0 of 1 file, 0 %\u2026"},
        {{0, 3, 599'999'999, 600'000'000}, "Checking 0 of 3 files, 99 %\u2026"},
        {{3, 3, 600'000'000, 600'000'000}, "Checking 3 of 3 files, 100 %\u2026"},
        {{1, 4, 0, 0}, "Checking 1 of 4 files, 25 %\u2026"},
    };
    for (const auto &[progress, notice] : cases)
        EXPECT_EQ(ProgressNotice(progress), QString::fromUtf8(notice)) << notice;
}

// Added folders whose sub-folders could not be listed are named with the reason, as a run's gaps are.
TEST(UnlistedFolders, AreNamedWithTheReason)
{
    const RunNotice notice =
        DescribeUnlistedFolders({{"/data/deep/a", "cannot be listed: File name too long", false},
                                 {"/data/locked", "cannot be listed: Permission denied", false}});
    // The summary names the first folder by the last part of its path and counts the others; the
    // full text gives each path with its reason.
    EXPECT_EQ(notice.Summary, "\u26A0 sub-folders of \"a\" not listed (+1)");
    EXPECT_EQ(notice.FullText(), "The sub-folders of 2 folders could not be listed\n"
                                 "Sub-folders not listed: /data/deep/a cannot be listed: File name too long\n"
                                 "Sub-folders not listed: /data/locked cannot be listed: Permission denied");
}

// Mask items are taken as written, so one with a space is worth a warning, as on the command line.
TEST(MaskWarnings, AnItemWithASpaceIsNamed)
{
    // The leading :: is needed, as plain Run inside a test body would find the member function of
    // testing::Test. The masks split into "*.txt", " *.md" and " *.text"; the last two keep their
    // space, so there are two warnings.
    const RunNotice notice = DescribeRun(::Run(2, 1, 1), {}, {.find = "cat"}, "*.txt, *.md; *.text");
    EXPECT_EQ(notice.Summary, "\u26A0 1 of 2 changed \u00B7 mask \" *.md\" has a space (+1)");
    EXPECT_EQ(
        notice.Warnings,
        QStringList({"Mask item \" *.md\" contains a space and matches only extensions with that space",
                     "Mask item \" *.text\" contains a space and matches only extensions with that space"}));
}

} // namespace
