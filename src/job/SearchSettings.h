#pragma once

#include <QString>

// How a changed file is written.
enum class FileForm
{
    Rewritten, // as UTF-8 with a byte-order mark and CR LF line breaks, whatever it was
    // In its encoding (UTF-8 with its mark or without, UTF-16 in its byte order, the ANSI code page),
    // with its line breaks as they were, the last one or its lack included: only the replaced text
    // changes. The search text is found as it stands, line breaks included.
    Kept,
    // Kept, but a file of the ANSI code page that cannot hold the new text becomes UTF-8 with a mark.
    KeptOrUtf8,
};

// What a run looks for and what it puts in its place: the one value that a run, a preview's plan,
// the journal's record of a run and both front ends carry.
struct SearchSettings
{
    QString find = {};
    QString with = {};
    bool caseSensitive = false;
    FileForm form = FileForm::Rewritten;
    // An occurrence counts only where neither the character before it nor the one after it is a
    // word character: a letter of any script, a digit, "_" or a combining mark.
    bool wholeWords = false;
    // The replacement takes the letter case of what it replaces: all lower, all upper, or the first
    // letter upper and the rest lower; any other found text gets it as typed.
    bool keepCase = false;
    // find is a regular expression (see Pattern), and with may put its groups back (see
    // ReplacementTemplate).
    bool regex = false;

    bool operator==(const SearchSettings &) const = default;
};
