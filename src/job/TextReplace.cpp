#include "job/TextReplace.h"

QString NormalizeLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 32 + 2);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            result += u"\r\n";
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
        } else {
            result += c;
        }
    }
    if (!text.isEmpty() && !result.endsWith(u"\r\n"))
        result += u"\r\n";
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
