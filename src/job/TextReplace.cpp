/*
 * Rewrites UTF-16 text through raw code-unit pointers into a string sized beforehand, so neither
 * function grows its result on the way.
 */
#include "job/TextReplace.h"

QString NormalizeLineBreaks(const QString &text)
{
    // Lone breaks double, and the 2 is room for the break added after an unfinished last line: "a"
    // gets 4 units and uses 3.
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
    const char16_t *from = reinterpret_cast<const char16_t *>(text.utf16());
    char16_t *to = reinterpret_cast<char16_t *>(upper.data());
    // ASCII, most of any text, without the Unicode tables.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = from[i];
        // The subtraction wraps below 'a', so one comparison tests both ends: 'b' gives 1 and
        // loses 32, 'A' gives 65504 and stays.
        to[i] = c < 0x80 ? char16_t(c - (char16_t(c - u'a') < 26 ? 32 : 0)) : char16_t(QChar::toUpper(c));
    }
    return upper;
}
