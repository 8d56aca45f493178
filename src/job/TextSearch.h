#pragma once

#include "job/Pattern.h"
#include "job/SearchSettings.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// A search made ready to run on decoded text: its settings, with the pattern compiled and the
// replacement's group references parsed when find is a regular expression. Cheap to copy; safe to
// use from several threads.
class TextSearch
{
public:
    // Where an occurrence lies in the text, and for a pattern where each of its groups lies.
    using Occurrence = Pattern::Match;

    struct Found
    {
        QList<Occurrence> occurrences = {};
        QString failure = {}; // not empty: the search failed on this text (why); occurrences is empty
    };

    struct Replaced
    {
        QString text = {};
        qsizetype count = 0;  // occurrences replaced
        QString failure = {}; // as Found's; text is then empty
    };

    explicit TextSearch(const SearchSettings &settings);

    const SearchSettings &settings() const { return search; }

    // Why this search cannot run at all, or "": a pattern that does not compile (quoted, with the
    // place where it fails) or a replacement that refers to a group the pattern lacks.
    const QString &problem() const { return unusable; }

    // Every occurrence in text, left to right without overlaps. A literal find text: compared
    // ignoring case after UpperUnits, so an occurrence is always find.size() units long. A pattern:
    // as Pattern::matches finds them. An empty find occurs nowhere, either way. With wholeWords an occurrence
    // that a word character touches is none, and the search goes on inside it.
    Found findAll(QStringView text) const;

    // What the search puts in place of occurrence in text: the replacement, its groups filled in,
    // with keepCase in the letter case of what it replaces.
    QString replacementFor(QStringView text, const Occurrence &occurrence) const;

    // text with every occurrence replaced, left to right; the inserted text is never searched
    // again, and the text outside the occurrences stays as it was. The occurrences whose ordinals
    // (0 for the first found) are in leftOut, ascending, stay as they are; they are still
    // occurrences, so the ones after them keep their ordinals.
    Replaced replaceAll(const QString &text, const QList<qsizetype> &leftOut = {}) const;

    // For a pattern, Pattern::requiredBytes; nothing otherwise.
    QByteArray requiredBytes() const { return pattern ? pattern->requiredBytes() : QByteArray(); }

    // Whether appendReplacedUtf8 can stand for replaceAll: for a pattern, without wholeWords and
    // keepCase, which are told on decoded text.
    bool onUtf8() const { return replacement && !search.wholeWords && !search.keepCase; }

    struct Utf8Replaced
    {
        qsizetype count = 0;  // occurrences replaced
        bool changed = false; // some occurrence became something else
        QString failure = {}; // as Found's
    };
    // Appends to out the valid UTF-8 text with every occurrence replaced, as replaceAll replaces in
    // the same text decoded (when onUtf8()); nothing when there is none.
    Utf8Replaced appendReplacedUtf8(QByteArray &out, QByteArrayView text) const;

private:
    QList<Occurrence> findLiteral(QStringView text) const;

    SearchSettings search;
    std::optional<Pattern> pattern;
    std::optional<ReplacementTemplate> replacement;
    QString unusable;
};
