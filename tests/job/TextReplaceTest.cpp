#include "job/TextReplace.h"
#include "job/TextSearch.h"

#include <gtest/gtest.h>

namespace {

TEST(TextReplace, EveryLineEndsWithCrLf)
{
    const struct
    {
        QString text, expected;
    } cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\r\n", "a\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\n\n", "a\r\n\r\n"},
        {"\n", "\r\n"},
        {"\r\r\n\n", "\r\n\r\n\r\n"},
        {QString::fromUtf8("a\0b", 3), QString::fromUtf8("a\0b\r\n", 5)}, // NUL is an ordinary character
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeLineBreaks(c.text), c.expected) << c.text.toStdString();
}

TEST(TextReplace, ReplacesLeftToRightWithoutOverlapOrRescan)
{
    const struct
    {
        QString text, find, with;
        bool ignoreCase;
        QString expected;
        qsizetype count;
    } cases[] = {
        {"aaa", "aa", "b", false, "ba", 1},
        {"abab", "ab", "abab", false, "abababab", 2}, // inserted text is not searched again
        {"xyz", "", "q", false, "xyz", 0},
        {"Foo FOO foo", "foo", "bar", false, "Foo FOO bar", 1},
        {"Foo FOO foo", "fOo", "bar", true, "bar bar bar", 3},
        {"Foo foo", "foo", "foo", true, "foo foo", 2},
        // Upper-casing maps one unit to one: "ß" stays one unit and the text around it keeps its case.
        {"straße Ab", "SSE", "x", true, "straße Ab", 0},
        {"straße Ab", "ße", "-", true, "stra- Ab", 1},
        {"line\r\nnext\r\n", "\r\nn", "|", false, "line|ext\r\n", 1},
    };
    for (const auto &c : cases) {
        const TextSearch::Replaced replaced =
            TextSearch({.find = c.find, .with = c.with, .caseSensitive = !c.ignoreCase}).replaceAll(c.text);
        EXPECT_EQ(replaced.text, c.expected) << c.text.toStdString() << " / " << c.find.toStdString();
        EXPECT_EQ(replaced.count, c.count) << c.text.toStdString();
    }
}

// Occurrences left out stay, and are still occurrences: the later ones keep their ordinals and the
// search goes on after them, not inside them.
TEST(TextReplace, OccurrencesLeftOutStayAsTheyAre)
{
    const struct
    {
        QString text, find, with;
        QList<qsizetype> leftOut;
        QString expected;
        qsizetype count;
    } cases[] = {
        {"a1 a2 a3", "a", "b", {}, "b1 b2 b3", 3},
        {"a1 a2 a3", "a", "b", {1}, "b1 a2 b3", 2},
        {"a1 a2 a3", "a", "b", {0, 2}, "a1 b2 a3", 1},
        {"a1 a2 a3", "a", "b", {0, 1, 2}, "a1 a2 a3", 0},
        {"a1 a2 a3", "a", "b", {5}, "b1 b2 b3", 3}, // an ordinal past the last occurs nowhere
        {"aaaa", "aa", "B", {0}, "aaB", 1},         // "aa" at 0 stays; the next is still found at 2
    };
    for (const auto &c : cases) {
        const TextSearch::Replaced replaced =
            TextSearch({.find = c.find, .with = c.with, .caseSensitive = true}).replaceAll(c.text, c.leftOut);
        EXPECT_EQ(replaced.text, c.expected) << c.text.toStdString();
        EXPECT_EQ(replaced.count, c.count) << c.text.toStdString();
    }
}

TEST(TextReplace, UpperUnitsKeepsLength)
{
    const QString text = QStringLiteral("aßﬁ\U0001D41A") + QChar(0xD800);
    const QString upper = UpperUnits(text);
    EXPECT_EQ(upper.size(), text.size());
    EXPECT_EQ(upper[0], QChar(u'A'));
    EXPECT_EQ(upper[1], QChar(u'ß'));
}

} // namespace
