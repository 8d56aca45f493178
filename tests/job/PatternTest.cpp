#include "job/Pattern.h"
#include "EncodedForms.h"
#include "job/FileReplacer.h"

#include <gtest/gtest.h>

// The regular expressions a run matches against decoded text, and the replacement that puts groups
// back.

namespace {

Pattern compiled(const QString &pattern, bool caseSensitive = true)
{
    std::variant<Pattern, Pattern::Error> made = Pattern::compile(pattern, caseSensitive);
    EXPECT_TRUE(std::holds_alternative<Pattern>(made)) << pattern.toStdString();
    return std::get<Pattern>(std::move(made));
}

QList<qsizetype> startsOf(const QString &pattern, const QString &text, bool caseSensitive = true)
{
    const auto found = compiled(pattern, caseSensitive).matches(text);
    QList<qsizetype> starts;
    for (const Pattern::Match &match : std::get<QList<Pattern::Match>>(found))
        starts.append(match.at);
    return starts;
}

TEST(Pattern, LinesEndAtEveryKindOfBreakAndEmptyMatchesNeverSplitCrLf)
{
    const struct
    {
        const char *pattern;
        const char *text;
        QList<qsizetype> starts;
    } cases[] = {
        {"$", "a\r\nb\r\n", {1, 4}},           // not after the final break: an empty last line is no line
        {"$", "a\r\nb", {1, 4}},               // a last line without a break ends the text
        {"^", "a\rb\r", {0, 2}},               // lines that end in CR only
        {"^", "a\nb\r\nc", {0, 2, 5}},         // every kind at once
        {"x*", "a\r\nb", {0, 1, 3, 4}},        // once at each place, never between CR and LF
        {"a|", "ab", {0, 1, 2}},               // a non-empty match where it can be, else an empty one
        {"(?s)B.*?E", "B1\r\n2E B3E", {0, 7}}, // across a line break when the pattern says so
        {"B.*?E", "B1\r\n2E B3E", {7}},        // . stops at a line break otherwise
        {"\\w+", "caf\u00e9 \u0436\u0443\u043a", {0, 5}}, // every script's letters are word characters
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " in " + c.text);
        EXPECT_EQ(startsOf(QString::fromUtf8(c.pattern), QString::fromUtf8(c.text)), c.starts);
    }
    EXPECT_EQ(startsOf("CAF\u00c9", "caf\u00e9 Caf\u00c9", false), (QList<qsizetype>{0, 5}));
}

TEST(Pattern, ARunawayOrInvalidPatternIsAnErrorNotAHang)
{
    const auto runaway = compiled("(a+)+$").matches(QString(40, u'a') + u'b');
    ASSERT_TRUE(std::holds_alternative<QString>(runaway));
    EXPECT_TRUE(std::get<QString>(runaway).contains("ran away")) << std::get<QString>(runaway).toStdString();

    const std::variant<Pattern, Pattern::Error> invalid = Pattern::compile("a(b", true);
    ASSERT_TRUE(std::holds_alternative<Pattern::Error>(invalid));
    EXPECT_EQ(std::get<Pattern::Error>(invalid).offset, 3);
    EXPECT_FALSE(std::get<Pattern::Error>(invalid).message.isEmpty());
}

TEST(ReplacementTemplate, PutsGroupsBack)
{
    const QString twelve = "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(?<last>l)";
    const struct
    {
        QString pattern;
        QString text;
        QString replacement;
        QString expanded; // of the first match; empty with problem
        bool refused = false;
    } cases[] = {
        {"(\\w+)@(\\w+)", "me@home", "$2 at $1", "home at me"},
        {"(\\w+)@(\\w+)", "me@home", "[$0]", "[me@home]"},
        {"(a)|(b)", "b", "<$1|$2>", "<|b>"},     // a group that took no part gives nothing
        {"x", "x", "$$1 costs $", "$1 costs $"}, // $$ and a last $ are dollars
        {"x", "x", "$x ${", "$x ${"},            // $ before anything else stands for itself
        {twelve, "abcdefghijkl", "${12}$12$1${last}", "llal"},
        {"(?<year>\\d{4})", "2026", "'${year}'", "'2026'"},
        {"(a)", "a", "$2", {}, true}, // no such group
        {"(a)", "a", "${name}", {}, true},
        {twelve, "abcdefghijkl", "$13", {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.pattern + " / " + c.replacement).toStdString());
        const Pattern pattern = compiled(c.pattern);
        const auto parsed = ReplacementTemplate::parse(c.replacement, pattern);
        ASSERT_EQ(std::holds_alternative<QString>(parsed), c.refused);
        if (c.refused)
            continue;
        const auto found = std::get<QList<Pattern::Match>>(pattern.matches(c.text));
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(std::get<ReplacementTemplate>(parsed).expand(c.text, found.first()), c.expanded);
    }
}

// What a pattern replaces in a file, in each of its four forms: the pattern sees the decoded text,
// after the line breaks are made CR LF unless the form is kept.
TEST(RegexSearch, ReplacesTheSameInEveryFormAFileHas)
{
    constexpr FileForm R = FileForm::Rewritten, K = FileForm::Kept;
    const struct
    {
        const char *pattern;
        const char *with;
        FileForm form;
        const char *text;
        const char *expected; // the text written, decoded
        qsizetype count;
        SearchSettings flags = {.caseSensitive = true};
    } cases[] = {
        {"$", ";", R, "a\nb\n", "a;\r\nb;\r\n", 2}, // no stray ";" after the final break
        {"$", ";", K, "a\nb", "a;\nb;", 2},
        {"^", "> ", K, "a\r\rb\r", "> a\r> \r> b\r", 3}, // lines that end in CR only
        {"^", "> ", R, "a\r\rb\r", "> a\r\n> \r\n> b\r\n", 3},
        {"x*", "-", R, "a\nb", "-a-\r\n-b-\r\n", 4}, // empty matches, never between CR and LF
        {"x*", "-", K, "a\r\nb", "-a-\r\n-b-", 4},
        {"(\\w+)@(\\w+)", "$2.$1", K, "me@home, you@work", "home.me, work.you", 2},
        {"(a)|(b)", "[$1$2]", K, "ab", "[a][b]", 2}, // a group that took no part gives nothing
        {"x", "$$", K, "axb", "a$b", 1},
        {"(?<w>\\w+)", "<${w}>", K, "hi you", "<hi> <you>", 2},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)", "${12}$1", K, "abcdefghijkl", "la", 1},
        {"b$", "B", K, "ab", "aB", 1},                                    // at the file's very end
        {"(?s)BEGIN.*?END", "X", K, "1 BEGIN\n2\nEND 3\n", "1 X 3\n", 1}, // across lines
        {"(?s)BEGIN.*?END", "X", R, "1 BEGIN\n2\nEND 3\n", "1 X 3\r\n", 1},
        {"BEGIN.*?END", "X", K, "1 BEGIN\n2\nEND 3\n", "1 BEGIN\n2\nEND 3\n", 0},
        {"a\\nb", "X", K, "a\nb", "X", 1},    // the file's own line breaks when its form is kept
        {"a\\nb", "X", R, "a\nb", "a\nb", 0}, // ... and CR LF when it is rewritten
        {"a\\Rb", "X", R, "a\nb", "X\r\n", 1},
        {"cat\\w*", "X", K, "concat cats cat", "concat X X", 2, {.caseSensitive = true, .wholeWords = true}},
        {"colou?r", "color", K, "Colour COLOR colour", "Color COLOR color", 3, {.keepCase = true}},
        {"CAF\\w", "X", K, "caf\u00e9 CAF\u00c9", "X X", 2, {}}, // the same in every encoding
    };
    for (const auto &c : cases) {
        SearchSettings search = c.flags;
        search.find = QString::fromUtf8(c.pattern);
        search.with = QString::fromUtf8(c.with);
        search.form = c.form;
        search.regex = true;
        const FileReplacer replacer(search);
        const QString text = QString::fromUtf8(c.text), expected = QString::fromUtf8(c.expected);
        for (const EncodedForm &file : EncodedForms(text)) {
            SCOPED_TRACE(std::string(c.pattern) + " in " + c.text + ", " + file.name +
                         (c.form == K ? ", kept" : ", rewritten"));
            const FileChange change = replacer.apply(*file.bytes);
            EXPECT_EQ(change.count, c.count);
            EXPECT_EQ(change.changed, c.count > 0);
            if (change.changed) {
                EXPECT_EQ(FileReplacer::preview({}, *file.bytes, change.bytes).after, expected);
            }
        }
    }
}

// A pattern that runs away stops at its file and writes nothing to it; one that cannot be used
// never searches at all.
TEST(RegexSearch, ARunawayOrUnusablePatternChangesNothing)
{
    const FileReplacer runaway({.find = "(a+)+$", .with = "x", .regex = true});
    const FileChange change = runaway.apply(QByteArray(5000, 'a') + "b\n");
    EXPECT_FALSE(change.changed);
    EXPECT_TRUE(change.unsearched.contains("ran away")) << change.unsearched.toStdString();

    for (const SearchSettings &unusable : {SearchSettings{.find = "a(b", .regex = true},
                                           SearchSettings{.find = "(a)", .with = "$2", .regex = true}}) {
        EXPECT_FALSE(TextSearch(unusable).problem().isEmpty());
        EXPECT_FALSE(FileReplacer(unusable).apply("a(b (a)").changed);
    }
    EXPECT_EQ(TextSearch({.find = "a(b", .regex = true}).problem(),
              "The pattern \"a(b\" is not valid at character 4: missing closing parenthesis");
    EXPECT_EQ(TextSearch({.find = "(a)", .with = "$2"}).problem(), "") << "a literal search has no groups";
    EXPECT_FALSE(FileReplacer({.find = "", .with = "x", .regex = true}).apply("abc\n").changed)
        << "an empty pattern, like an empty text, occurs nowhere";
}

} // namespace

namespace {

// A file is passed over without reading it whole only by a byte that every match holds, and never
// where a character that folds to it stands in its place.
TEST(RegexSearch, PassesOverAFileOnlyByAByteEveryMatchHolds)
{
    const struct
    {
        const char *pattern;
        bool caseSensitive;
        const char *text;
        bool mayChange;
    } cases[] = {
        {"COLOU?R\\w*", true, "nothing to see\r\n", false},      // a "C" (or "R") must be there
        {"\\b[0-9]{4}-[0-9]{3}\\b", true, "2026 12\r\n", false}, // '-' must be there
        {"colou?r", true, "COLOUR\r\n", true},                   // letters in either case, always
        {"k", false, "\u212a\r\n", true},                        // the Kelvin sign folds to k
        {"s+", false, "\u017f\r\n", true},                       // the long s upper-cases to S
        {"x*", true, "anything\r\n", true},                      // an empty match holds no byte
        {"\u00e9", true, "e\r\n", true},                         // only ASCII bytes are looked for
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        const FileReplacer replacer({.find = QString::fromUtf8(c.pattern),
                                     .with = "x",
                                     .caseSensitive = c.caseSensitive,
                                     .regex = true});
        EXPECT_EQ(replacer.mayChange(c.text), c.mayChange);
    }
}

} // namespace
