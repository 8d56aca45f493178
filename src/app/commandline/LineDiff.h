#pragma once

#include <QStringList>
#include <vector>

// What becomes of each line on the way from one list of lines to another.
enum class LineEdit : char
{
    Keep,   // the next line of both lists
    Remove, // the next line of the first list only
    Add,    // the next line of the second list only
};

// A short edit script from before to after: lines common to both are kept, the others removed or
// added, removals before additions within a change. Common lines that occur once on each side anchor
// the script (patience diff); between anchors, small stretches get a longest common subsequence and
// large ones without an anchor are replaced whole, so any pair of files is compared in about
// n log n time.
std::vector<LineEdit> DiffLines(const QStringList &before, const QStringList &after);
