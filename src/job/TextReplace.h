#pragma once

#include "job/SearchSettings.h"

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

// Where search.find occurs in text, left to right without overlaps; ignoring case both are
// compared after UpperUnits, so an occurrence is always find.size() units long. With wholeWords an
// occurrence that a word character touches is none, and the search goes on inside it. An empty
// find occurs nowhere.
QList<qsizetype> FindAll(const QString &text, const SearchSettings &search);

// What search puts in place of found: search.with, with keepCase in found's letter case.
QString ReplacementFor(QStringView found, const SearchSettings &search);

// text with every occurrence (FindAll) replaced by its ReplacementFor, left to right; the inserted
// text is never searched again, and the text outside the occurrences stays as it was. An empty
// find changes nothing. The occurrences whose ordinals (0 for the first found) are in leftOut,
// ascending, stay as they are; they are still occurrences, so the ones after them keep their
// ordinals. count (if given) receives the number of occurrences replaced.
QString ReplaceAll(const QString &text, const SearchSettings &search, qsizetype *count = nullptr,
                   const QList<qsizetype> &leftOut = {});
