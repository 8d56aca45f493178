#pragma once

#include <QString>
#include <QStringList>

// Cutting strings by 1-based positions and looking strings up in arrays. Positions and lengths
// count UTF-16 code units; every comparison is exact (letter case matters). Out-of-range
// positions are clamped as described at each function rather than rejected.

// Visual-style names under which the button draws without the platform's themed frame.
extern const QStringList nothemes;

// Positions frompos through topos, both included. With justcontent the characters at both
// positions are delimiters and only what lies strictly between them is returned. A start below 1
// counts as 1 without shortening the count; a count below zero or a start past the end gives "".
QString StrCopy(const QString &mainstring, qint32 frompos, qint32 topos, bool justcontent);

// mainstring without positions frompos through topos. No checks: when topos < frompos - 1 the
// characters between them appear twice.
QString StrRemove(const QString &mainstring, qint32 frompos, qint32 topos);

// Splits str at every occurrence of separator, left to right, keeping empty items. Always at
// least one item; an empty separator gives the whole text as the only item.
QStringList GetAllSeparatorItems(QString str, const QString &separator);

// Index of the first item equal to Value, or -1.
qint32 InArray(const QString &Value, const QStringList &arrayitem);
bool StrInArray(const QString &Value, const QStringList &ArrayOfString);
