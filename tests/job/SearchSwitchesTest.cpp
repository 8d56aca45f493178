#include "EncodedForms.h"
#include "job/FileReplacer.h"
#include "job/TextReplace.h"
#include "platform/system/TextCodec.h"

#include <gtest/gtest.h>
#include <optional>

// Whole words and the replacement that keeps the found text's letter case, in every form a file has.

namespace {

// What a file of text becomes: written as each form says, decoded back.
void expectReplaced(const SearchSettings &search, const QString &text, const QString &expected,
                    qsizetype count)
{
    for (const FileForm form : {FileForm::Rewritten, FileForm::Kept}) {
        SearchSettings inForm = search;
        inForm.form = form;
        const FileReplacer replacer(inForm);
        for (const EncodedForm &file : EncodedForms(text)) {
            if (!file.bytes)
                continue;
            SCOPED_TRACE(std::string(file.name) + (form == FileForm::Kept ? ", kept" : ", rewritten"));
            const FileChange change = replacer.apply(*file.bytes);
            EXPECT_EQ(change.count, count);
            EXPECT_EQ(change.changed, count > 0 && expected != text);
            if (!change.changed)
                continue;
            const QString written = FileReplacer::preview({}, *file.bytes, change.bytes).after;
            EXPECT_EQ(written, form == FileForm::Kept ? expected : NormalizeLineBreaks(expected))
                << written.toStdString();
        }
    }
}

TEST(SearchSwitches, WholeWordsOnlyWhereNoWordCharacterTouches)
{
    const struct
    {
        const char16_t *text;
        const char16_t *expected;
        qsizetype count;
    } cases[] = {
        {u"foo", u"bar", 1},                                     // the file's start and end
        {u"a foo b", u"a bar b", 1},                             // spaces
        {u"x\nfoo\r\ny", u"x\nbar\r\ny", 1},                     // a line's start and end
        {u"(foo), foo. -foo-", u"(bar), bar. -bar-", 3},         // punctuation
        {u"afoo fooa", u"afoo fooa", 0},                         // ASCII letters
        {u"\u00E9foo foo\u00DF", u"\u00E9foo foo\u00DF", 0},     // Latin letters beyond ASCII
        {u"\u0416foo foo\u05D0", u"\u0416foo foo\u05D0", 0},     // other scripts
        {u"\U0001D400foo", u"\U0001D400foo", 0},                 // a letter beyond the BMP
        {u"1foo foo2", u"1foo foo2", 0},                         // digits
        {u"_foo foo_", u"_foo foo_", 0},                         // the underscore
        {u"foo\u0301 \u0301foo", u"foo\u0301 \u0301foo", 0},     // combining marks
        {u"foofoo foo", u"foofoo bar", 1},                       // rejected, the search goes on
        {u"foo\u00A0foo\u2014foo", u"bar\u00A0bar\u2014bar", 3}, // a no-break space, a dash
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        expectReplaced({.find = "foo", .with = "bar", .caseSensitive = true, .wholeWords = true}, text,
                       QString::fromUtf16(c.expected), c.count);
    }
    // Ignoring case, and a search text that is not a word itself.
    expectReplaced({.find = "FOO", .with = "bar", .wholeWords = true}, "Foo food", "bar food", 1);
    expectReplaced({.find = "a-b", .with = "c", .wholeWords = true}, "a-b xa-b a-b_", "c xa-b a-b_", 1);

    // A preview numbers only whole-word occurrences, and its plan leaves out by those numbers.
    const FileReplacer words({.find = "cat", .with = "dog", .form = FileForm::Kept, .wholeWords = true});
    QList<qsizetype> starts;
    for (const TextSearch::Occurrence &occurrence : words.occurrences("cat concat cat cat").found.occurrences)
        starts.append(occurrence.at);
    EXPECT_EQ(starts, (QList<qsizetype>{0, 11, 15}));
    const FileChange planned = words.apply("cat concat cat cat", {1});
    EXPECT_EQ(planned.count, 2);
    EXPECT_EQ(planned.bytes, "dog concat cat dog");
}

TEST(SearchSwitches, TheReplacementKeepsTheFoundTextsLetterCase)
{
    const struct
    {
        const char16_t *found;
        const char16_t *with;
        const char16_t *written;
    } cases[] = {
        {u"colour", u"color", u"color"},                 // all lower
        {u"COLOUR", u"color", u"COLOR"},                 // all upper
        {u"Colour", u"color", u"Color"},                 // the first letter upper
        {u"cOLOUR", u"color", u"color"},                 // any other: as typed
        {u"CoLoUr", u"cOlOr", u"cOlOr"},                 //
        {u"colour", u"Paint Job", u"paint job"},         // a replacement of another length
        {u"Colour", u"\u00E9t\u00E9", u"\u00C9t\u00E9"}, // non-ASCII letters
        {u"COLOUR", u"stra\u00DFe", u"STRASSE"},         // upper case that grows
        {u"\u00C9T\u00C9", u"summer", u"SUMMER"},        // non-ASCII found text
        {u"Colour", u"2nd try", u"2Nd try"},             // the first letter, after a digit
        {u"Colour", u"123", u"123"},                     // no letter to take it
    };
    for (const auto &c : cases) {
        const QString found = QString::fromUtf16(c.found);
        SCOPED_TRACE(found.toStdString() + " -> " + QString::fromUtf16(c.with).toStdString());
        const SearchSettings search{.find = found, .with = QString::fromUtf16(c.with), .keepCase = true};
        EXPECT_EQ(TextSearch(search).replacementFor(found, {0, found.size()}), QString::fromUtf16(c.written));
        expectReplaced(search, "<" + found + ">", "<" + QString::fromUtf16(c.written) + ">", 1);
    }
    // Ignoring case, each occurrence takes its own; matching case, the text as typed is found.
    expectReplaced({.find = "colour", .with = "color", .keepCase = true}, "colour Colour COLOUR",
                   "color Color COLOR", 3);
    expectReplaced({.find = "Colour", .with = "color", .caseSensitive = true, .keepCase = true},
                   "colour Colour", "colour Color", 1);
}

} // namespace
