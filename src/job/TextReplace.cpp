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

QString ReplaceAll(const QString &text, const QString &find, const QString &with, bool ignoreCase,
                   qsizetype *count)
{
    if (count)
        *count = 0;
    if (find.isEmpty())
        return text;
    const QString haystack = ignoreCase ? UpperUnits(text) : text;
    const QString needle = ignoreCase ? UpperUnits(find) : find;
    QString result;
    qsizetype from = 0;
    qsizetype found;
    while ((found = haystack.indexOf(needle, from)) >= 0) {
        result += QStringView(text).mid(from, found - from);
        result += with;
        from = found + needle.size();
        if (count)
            ++*count;
    }
    if (from == 0)
        return text;
    result += QStringView(text).mid(from);
    return result;
}
