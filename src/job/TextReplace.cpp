#include "job/TextReplace.h"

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
