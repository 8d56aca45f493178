#pragma once

#include <QList>
#include <QString>

// The text transformations of the replacement job, on UTF-16 text.

// Every line followed by CR LF. Lines end at CR LF, a lone CR or a lone LF; text after the last
// break is a last line; a text ending with a break has no empty line after it; "" has no lines.
QString NormalizeLineBreaks(const QString &text);

// The line breaks of NormalizeLineBreaks, for text of any unit: copies [from, end) to "to" with each
// break (CR LF, a lone CR or a lone LF) made CR LF and every other unit written by put(to, unit),
// which returns where the next unit goes. No break is added at the end. Returns the end of the copy.
template <typename Unit, typename Put>
Unit *CopyWithCrLf(const Unit *from, const Unit *end, Unit *to, Put put)
{
    while (from < end) {
        const Unit unit = *from++;
        if (unit != Unit('\r') && unit != Unit('\n')) {
            to = put(to, unit);
            continue;
        }
        *to++ = Unit('\r');
        *to++ = Unit('\n');
        if (unit == Unit('\r') && from < end && *from == Unit('\n'))
            ++from;
    }
    return to;
}

// Each UTF-16 unit upper-cased on its own (QChar::toUpper), so lengths and positions never change.
QString UpperUnits(const QString &text);
