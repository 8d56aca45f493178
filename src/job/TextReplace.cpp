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

QList<qsizetype> FindAll(const QString &text, const QString &find, bool ignoreCase)
{
    QList<qsizetype> found;
    if (find.isEmpty())
        return found;
    const QString haystack = ignoreCase ? UpperUnits(text) : text;
    const QString needle = ignoreCase ? UpperUnits(find) : find;
    for (qsizetype at = 0; (at = haystack.indexOf(needle, at)) >= 0; at += needle.size())
        found.append(at);
    return found;
}

QString ReplaceAll(const QString &text, const QString &find, const QString &with, bool ignoreCase,
                   qsizetype *count, const QList<qsizetype> &leftOut)
{
    const QList<qsizetype> found = FindAll(text, find, ignoreCase);
    if (count)
        *count = found.size() - std::count_if(leftOut.begin(), leftOut.end(),
                                              [&](qsizetype ordinal) { return ordinal < found.size(); });
    QString result;
    qsizetype from = 0;
    auto skip = leftOut.begin();
    for (qsizetype ordinal = 0; ordinal < found.size(); ++ordinal) {
        if (skip != leftOut.end() && *skip == ordinal) {
            ++skip;
            continue;
        }
        result += QStringView(text).mid(from, found[ordinal] - from);
        result += with;
        from = found[ordinal] + find.size();
    }
    if (from == 0)
        return text;
    result += QStringView(text).mid(from);
    return result;
}
