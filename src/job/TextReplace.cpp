#include "job/TextReplace.h"

#include <algorithm>

QString NormalizeLineBreaks(const QString &text)
{
    QString result(text.size() * 2 + 2, Qt::Uninitialized); // the most it can grow
    const auto unit = [](char16_t *to, char16_t c) {
        *to++ = c;
        return to;
    };
    const auto from = reinterpret_cast<const char16_t *>(text.utf16());
    char16_t *to = CopyWithCrLf(from, from + text.size(), reinterpret_cast<char16_t *>(result.data()), unit);
    if (!text.isEmpty() && !text.endsWith(u'\r') && !text.endsWith(u'\n')) {
        *to++ = u'\r';
        *to++ = u'\n';
    }
    result.truncate(to - reinterpret_cast<char16_t *>(result.data()));
    return result;
}

QString UpperUnits(const QString &text)
{
    QString upper(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        upper[i] = text[i].toUpper();
    return upper;
}

namespace {

bool isWordCharacter(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isLetterOrNumber(c) || c == U'_' || category == QChar::Mark_NonSpacing ||
           category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
}

// Whether the code point that ends before at, or the one that starts at at, is a word character.
bool wordBefore(QStringView text, qsizetype at)
{
    if (at <= 0)
        return false;
    char32_t c = text[at - 1].unicode();
    if (QChar::isLowSurrogate(c) && at >= 2 && text[at - 2].isHighSurrogate())
        c = QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
    return isWordCharacter(c);
}

// The code point that starts at at (a lone surrogate stands for itself).
char32_t codePointAt(QStringView text, qsizetype at)
{
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    return text[at].unicode();
}

bool wordAt(QStringView text, qsizetype at)
{
    return at < text.size() && isWordCharacter(codePointAt(text, at));
}

} // namespace

QList<qsizetype> FindAll(const QString &text, const SearchSettings &search)
{
    QList<qsizetype> found;
    if (search.find.isEmpty())
        return found;
    const bool ignoreCase = !search.caseSensitive;
    const QString haystack = ignoreCase ? UpperUnits(text) : text;
    const QString needle = ignoreCase ? UpperUnits(search.find) : search.find;
    for (qsizetype at = 0; (at = haystack.indexOf(needle, at)) >= 0;) {
        if (search.wholeWords && (wordBefore(text, at) || wordAt(text, at + needle.size()))) {
            ++at;
            continue;
        }
        found.append(at);
        at += needle.size();
    }
    return found;
}

QString ReplacementFor(QStringView found, const SearchSettings &search)
{
    if (!search.keepCase)
        return search.with;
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
        return search.with;
    if (anyLower && !anyUpper)
        return search.with.toLower();
    if (anyUpper && !anyLower)
        return search.with.toUpper();
    if (firstUpper && restLower) {
        const QString &with = search.with;
        for (qsizetype at = 0; at < with.size(); ++at) {
            const char32_t c = codePointAt(with, at);
            const qsizetype units = QChar::requiresSurrogates(c) ? 2 : 1;
            if (QChar::isLetter(c))
                return with.left(at) + with.mid(at, units).toUpper() + with.mid(at + units);
            at += units - 1;
        }
    }
    return search.with;
}

QString ReplaceAll(const QString &text, const SearchSettings &search, qsizetype *count,
                   const QList<qsizetype> &leftOut)
{
    const QList<qsizetype> found = FindAll(text, search);
    if (count)
        *count = found.size() - std::count_if(leftOut.begin(), leftOut.end(),
                                              [&](qsizetype ordinal) { return ordinal < found.size(); });
    QString result;
    qsizetype from = 0;
    auto skip = leftOut.begin();
    const qsizetype length = search.find.size();
    for (qsizetype ordinal = 0; ordinal < found.size(); ++ordinal) {
        if (skip != leftOut.end() && *skip == ordinal) {
            ++skip;
            continue;
        }
        result += QStringView(text).mid(from, found[ordinal] - from);
        result += ReplacementFor(QStringView(text).mid(found[ordinal], length), search);
        from = found[ordinal] + length;
    }
    if (from == 0)
        return text;
    result += QStringView(text).mid(from);
    return result;
}
