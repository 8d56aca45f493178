/*
 * Finds a literal text or a regular expression in a text and builds the text with the occurrences
 * replaced. The constructor compiles the pattern and parses its replacement once, and keeps a
 * problem as a message that findAll returns as its failure. replaceAll takes the occurrences from
 * findAll, copies the gaps between them and gets each new text from replacementFor.
 * appendReplacedUtf8 does this directly on UTF-8 bytes, for patterns alone.
 */
#include "job/TextSearch.h"

#include "job/JobText.h"
#include "job/TextReplace.h"

#include <algorithm>

namespace {

// Marks count as part of a word, so "cafe" is no whole word where a combining accent follows its
// "e".
bool isWordCharacter(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isLetterOrNumber(c) || c == U'_' || category == QChar::Mark_NonSpacing ||
           category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
}

// The code point that starts at at (a lone surrogate stands for itself).
char32_t codePointAt(QStringView text, qsizetype at)
{
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    return text[at].unicode();
}

// Whether a word character touches the stretch [at, at + length): the code point that ends before
// it or the one that starts right after it.
bool touchedByWord(QStringView text, qsizetype at, qsizetype length)
{
    if (at > 0) {
        char32_t c = text[at - 1].unicode();
        // Half of a surrogate pair is no letter by itself, so the pair is joined before it is
        // classified.
        if (QChar::isLowSurrogate(c) && at >= 2 && text[at - 2].isHighSurrogate())
            c = QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
        if (isWordCharacter(c))
            return true;
    }
    const qsizetype end = at + length;
    return end < text.size() && isWordCharacter(codePointAt(text, end));
}

// with in the letter case of found: all lower, all upper, or the first letter upper and the rest
// lower; any other found text gets it as it is.
QString inCaseOf(QStringView found, const QString &with)
{
    bool letters = false, anyUpper = false, anyLower = false, restLower = true, firstUpper = false;
    for (const char32_t c : found.toUcs4()) {
        if (!QChar::isLetter(c))
            continue;
        const bool upper = QChar::isUpper(c), lower = QChar::isLower(c);
        if (!letters)
            firstUpper = upper;
        else
            restLower = restLower && lower;
        letters = true;
        anyUpper = anyUpper || upper;
        anyLower = anyLower || lower;
    }
    if (!letters)
        return with;
    if (anyLower && !anyUpper)
        return with.toLower();
    // Tested before the first-letter case, so a single capital counts as all upper: "A" replaced
    // with "to" gives "TO".
    if (anyUpper && !anyLower)
        return with.toUpper();
    if (firstUpper && restLower) {
        // Characters before the first letter are passed over: for found "Foo", "(bar" becomes
        // "(Bar".
        for (qsizetype at = 0; at < with.size(); ++at) {
            const char32_t c = codePointAt(with, at);
            const qsizetype units = QChar::requiresSurrogates(c) ? 2 : 1;
            if (QChar::isLetter(c))
                return with.left(at) + with.mid(at, units).toUpper() + with.mid(at + units);
            at += units - 1;
        }
    }
    return with;
}

// Where the pattern's text fails, counted in characters from 1 as a person counts them.
qsizetype characterAt(const QString &text, qsizetype offset)
{
    // The characters before the offset are counted as code points, and 1 is added: offset 2 after
    // one surrogate pair is character 2.
    return QStringView(text).first(qBound(qsizetype(0), offset, text.size())).toUcs4().size() + 1;
}

} // namespace

TextSearch::TextSearch(const SearchSettings &settings) : search(settings)
{
    // An empty pattern, like an empty text, occurs nowhere: it would otherwise match at every place.
    if (!search.regex || search.find.isEmpty())
        return;
    std::variant<Pattern, Pattern::Error> compiled = Pattern::compile(search.find, search.caseSensitive);
    if (const auto *error = std::get_if<Pattern::Error>(&compiled)) {
        unusable = JobText::tr("The pattern \"%1\" is not valid at character %2: %3")
                       .arg(search.find)
                       .arg(characterAt(search.find, error->offset))
                       .arg(error->message);
        return;
    }
    // The replacement is parsed against the compiled pattern, so the pattern has to be in place
    // first. If parsing fails, pattern stays set without a replacement; findAll must therefore
    // test unusable before it uses pattern.
    pattern = std::get<Pattern>(std::move(compiled));
    std::variant<ReplacementTemplate, QString> parsed = ReplacementTemplate::parse(search.with, *pattern);
    if (const QString *problem = std::get_if<QString>(&parsed))
        unusable = *problem;
    else
        replacement = std::get<ReplacementTemplate>(std::move(parsed));
}

QList<TextSearch::Occurrence> TextSearch::findLiteral(QStringView text) const
{
    QList<Occurrence> found;
    if (search.find.isEmpty())
        return found;
    // Ignoring case both sides are compared upper-cased; matching it, the text is searched in place.
    QString upper;
    QStringView haystack = text, needle = search.find;
    const QString upperFind = search.caseSensitive ? QString() : UpperUnits(search.find);
    if (!search.caseSensitive) {
        upper = UpperUnits(text.toString());
        // UpperUnits keeps every length, so a position found here is the same position in text,
        // which the word test and the result use.
        haystack = upper;
        needle = upperFind;
    }
    for (qsizetype at = 0; (at = haystack.indexOf(needle, at)) >= 0;) {
        if (search.wholeWords && touchedByWord(text, at, needle.size())) {
            // Only one unit further, since a valid occurrence may overlap the refused one: in "xa
            // a a" the whole words "a a" are refused at 1 and found at 3.
            ++at;
            continue;
        }
        found.append({at, needle.size()});
        // Occurrences never overlap, which replaceAll needs to cut the gaps between them: "aa" in
        // "aaaa" is found at 0 and 2.
        at += needle.size();
    }
    return found;
}

TextSearch::Found TextSearch::findAll(QStringView text) const
{
    if (!unusable.isEmpty())
        return {.failure = unusable};
    // A regular expression with an empty find has no pattern either, and findLiteral gives no
    // occurrence for it.
    if (!pattern)
        return {.occurrences = findLiteral(text)};
    const auto wholeWord = [&](const Occurrence &match) {
        return !touchedByWord(text, match.at, match.length);
    };
    auto matched =
        pattern->matches(text, search.wholeWords ? wholeWord : std::function<bool(const Occurrence &)>());
    if (QString *failure = std::get_if<QString>(&matched))
        return {.failure = std::move(*failure)};
    return {.occurrences = std::get<QList<Occurrence>>(std::move(matched))};
}

QString TextSearch::replacementFor(QStringView text, const Occurrence &occurrence) const
{
    // A literal search has no template, so its with goes in as typed and nothing in it is read as
    // a group.
    const QString with = replacement ? replacement->expand(text, occurrence) : search.with;
    if (!search.keepCase)
        return with;
    return inCaseOf(text.sliced(occurrence.at, occurrence.length), with);
}

TextSearch::Replaced TextSearch::replaceAll(const QString &text, const QList<qsizetype> &leftOut) const
{
    Found found = findAll(text);
    if (!found.failure.isEmpty())
        return {.failure = std::move(found.failure)};
    const QList<Occurrence> &occurrences = found.occurrences;
    Replaced replaced;
    // Ordinals past the last occurrence are not subtracted: 5 occurrences with 1 and 9 left out
    // count 4. leftOut has to be ascending without duplicates, because skip only moves on when its
    // entry is met: after 3, an entry 1 would be subtracted here, yet that occurrence would be
    // replaced.
    replaced.count =
        occurrences.size() - std::count_if(leftOut.begin(), leftOut.end(),
                                           [&](qsizetype ordinal) { return ordinal < occurrences.size(); });
    qsizetype from = 0;
    bool any = false;
    auto skip = leftOut.begin();
    for (qsizetype ordinal = 0; ordinal < occurrences.size(); ++ordinal) {
        // from stays where it is, so the occurrence left out is copied unchanged with the next
        // gap.
        if (skip != leftOut.end() && *skip == ordinal) {
            ++skip;
            continue;
        }
        const Occurrence &occurrence = occurrences[ordinal];
        replaced.text += QStringView(text).sliced(from, occurrence.at - from);
        replaced.text += replacementFor(text, occurrence);
        from = occurrence.at + occurrence.length;
        any = true;
    }
    if (!any) {
        replaced.text = text;
        return replaced;
    }
    replaced.text += QStringView(text).sliced(from);
    return replaced;
}

// Needs a compiled pattern and a parsed replacement, since both are used here without a test.
// wholeWords and keepCase are not applied. With a count of 0 nothing has been appended, so the
// caller has to go on with its own text; what was appended before a failure stays in out.
TextSearch::Utf8Replaced TextSearch::appendReplacedUtf8(QByteArray &out, QByteArrayView text) const
{
    Utf8Replaced replaced;
    qsizetype from = 0;
    const auto visit = [&](const Occurrence &occurrence) {
        out += text.sliced(from, occurrence.at - from);
        const qsizetype before = out.size();
        replacement->appendExpanded(out, text, occurrence);
        // Compares only the bytes just appended. Replacing "a" with "a" adds to count but leaves
        // changed false.
        replaced.changed = replaced.changed || QByteArrayView(out).sliced(before) !=
                                                   text.sliced(occurrence.at, occurrence.length);
        ++replaced.count;
        from = occurrence.at + occurrence.length;
    };
    if (std::optional<QString> failure = pattern->eachMatch(text, visit))
        return {.failure = std::move(*failure)};
    if (replaced.count > 0) // else nothing changes, and the text need not be copied
        out += text.sliced(from);
    return replaced;
}
