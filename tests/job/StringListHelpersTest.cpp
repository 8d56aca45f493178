/*
 * Checks the string and list helpers against small tables of inputs and exact results. The copy,
 * remove and split tests loop over their rows with EXPECT_EQ, so one wrong row does not stop the
 * rest, and the streamed inputs name the row that failed. Lookup is checked call by call.
 */
#include "job/StringListHelpers.h"

#include <gtest/gtest.h>

namespace {

struct CopyCase
{
    const char *text;
    // Positions count from 1 and both ends are included: 2..4 of "abcdef" is "bcd".
    qint32 from, to;
    bool justContent;
    const char *expected;
};

TEST(StringListHelpers, StrCopyClampsItsRangeToTheText)
{
    // The length is to - from + 1 once from has been raised to 1, so -5..2 acts as 1..2 and gives
    // two characters.
    const CopyCase cases[] = {
        {"abcdef", 2, 4, false, "bcd"},
        {"abcdef", 1, 6, true, "bcde"}, // the delimiters at both ends are dropped
        {"abcdef", 1, 6, false, "abcdef"},
        {"abcdef", 0, 2, false, "ab"}, // start raised to 1, count stays 2
        {"abcdef", -5, 2, false, "ab"},
        {"abcdef", 4, 99, false, "def"}, // cut at the end
        {"abcdef", 7, 9, false, ""},     // start past the end
        {"abcdef", 4, 2, false, ""},     // negative count
        {"abcdef", 4, 3, false, ""},     // zero count
        {"", 1, 1, false, ""},
        {"ab", 1, 2, true, ""},
    };
    for (const CopyCase &c : cases)
        EXPECT_EQ(StrCopy(c.text, c.from, c.to, c.justContent), QString(c.expected))
            << c.text << " " << c.from << ".." << c.to << " " << c.justContent;
}

TEST(StringListHelpers, StrRemoveTakesFrontAndBackWithoutChecks)
{
    // The result is the first from - 1 characters plus all after position to: 5..2 joins "abcd"
    // and "cdef".
    const struct
    {
        qint32 from, to;
        const char *expected;
    } cases[] = {
        {2, 3, "adef"},   {0, 3, "def"},  {1, 3, "def"},
        {4, 6, "abc"},    {4, 99, "abc"}, {5, 2, "abcdcdef"}, // positions 3..4 appear twice
        {1, 0, "abcdef"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StrRemove("abcdef", c.from, c.to), QString(c.expected)) << c.from << ".." << c.to;
}

TEST(StringListHelpers, GetAllSeparatorItemsKeepsEveryItem)
{
    // Items number one more than the separators found, so empty text still gives one empty item.
    // Spaces are kept.
    const struct
    {
        const char *text, *separator;
        QStringList expected;
    } cases[] = {
        {"*.txt,*.text", ",", {"*.txt", "*.text"}},
        {"a,", ",", {"a", ""}},
        {"", ",", {""}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,b", "", {"a,b"}},
        {"a::b:c", "::", {"a", "b:c"}}, // a partial separator stays inside the item
        {"a:::b", "::", {"a", ":b"}},   // occurrences do not overlap
        {".txt, .text", ",", {".txt", " .text"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetAllSeparatorItems(c.text, c.separator), c.expected) << c.text << " / " << c.separator;
}

TEST(StringListHelpers, LookupsAreExact)
{
    // Both spellings are listed, so a lookup that ignored case would give 0 for ".txt" instead of
    // 1.
    const QStringList extensions{".TXT", ".txt"};
    EXPECT_EQ(InArray(".txt", extensions), 1);
    EXPECT_EQ(InArray(".TXT", extensions), 0);
    EXPECT_EQ(InArray(".Txt", extensions), -1);
    EXPECT_EQ(InArray(".txt", {}), -1);
    EXPECT_EQ(InArray("", {"a", ""}), 1);
    EXPECT_TRUE(StrInArray("Mountain_Mist", nothemes));
    EXPECT_FALSE(StrInArray("windows", nothemes));
    EXPECT_FALSE(StrInArray("Windows", {}));
    EXPECT_EQ(nothemes, QStringList({"Windows", "Mountain_Mist"}));
}

} // namespace
