/*
 * Cuts strings by 1-based positions, splits them and looks them up in lists. Both cutting
 * functions work out a start and a count and leave the range checks to one local helper, which
 * clamps instead of failing. Positions are widened to 64 bits before any arithmetic, so the
 * extremes of qint32 cannot overflow.
 */
#include "job/StringListHelpers.h"

const QStringList nothemes = {QStringLiteral("Windows"), QStringLiteral("Mountain_Mist")};

namespace {

// The platform's copy(S, index, count): 1-based, clamped in this order.
QString copy(const QString &s, qint64 index, qint64 count)
{
    if (index < 1)
        index = 1;
    if (index > s.size() || count < 0)
        return {};
    return s.mid(index - 1, qMin<qint64>(count, s.size() - (index - 1)));
}

} // namespace

QString StrCopy(const QString &mainstring, qint32 frompos, qint32 topos, bool justcontent)
{
    qint64 from = frompos;
    qint64 to = topos;
    if (justcontent) {
        ++from;
        --to;
    }
    // Raised before the count is taken, so the copy still ends at topos: 0 through 3 gives a count
    // of 3, not 4.
    if (from < 1)
        from = 1;
    return copy(mainstring, from, to - from + 1);
}

QString StrRemove(const QString &mainstring, qint32 frompos, qint32 topos)
{
    return copy(mainstring, 1, qint64(frompos) - 1) + copy(mainstring, qint64(topos) + 1, mainstring.size());
}

QStringList GetAllSeparatorItems(QString str, const QString &separator)
{
    // Each item is cut where the one before it ended, so the text is walked once.
    QStringList items;
    qsizetype from = 0;
    // An empty separator would be found at from again and again without moving it, so it is ruled
    // out before the search.
    for (qsizetype found; !separator.isEmpty() && (found = str.indexOf(separator, from)) >= 0;
         from = found + separator.size())
        items.append(str.mid(from, found - from));
    items.append(str.mid(from));
    return items;
}

qint32 InArray(const QString &Value, const QStringList &arrayitem)
{
    return qint32(arrayitem.indexOf(Value));
}

bool StrInArray(const QString &Value, const QStringList &ArrayOfString)
{
    return ArrayOfString.contains(Value);
}
