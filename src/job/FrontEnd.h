#pragma once

#include "job/ReplaceJob.h"

#include <QString>
#include <QStringList>
#include <functional>

// What the window and the command line share around the job: the mask they start from, how they
// make the paths they are given absolute, and how they walk what the job left out.

// The mask text both front ends start from.
inline const QString DefaultMask = QStringLiteral("*.txt,*.text");

// The items of a mask text that contain a space: items are taken exactly as written, so
// "*.txt, *.text" cannot match a ".text" file.
QStringList SpacedMaskItems(const QString &maskText);

// How a path the user gave is made absolute against the current folder.
enum class PathSpelling
{
    AsGiven, // relative paths joined to the current folder, nothing else changed
    Cleaned, // and then ".", ".." and doubled separators resolved
};
QString AbsolutePath(const QString &path, PathSpelling spelling);

// How a front end words each thing ExtractFilesList left out.
struct SkippedWording
{
    std::function<QString(const SkippedPath &file)> file = {};
    std::function<QString(const SkippedPath &folder)> folder = {}; // a folder that could not be listed
    // The listed folder that ended the scan, with the number of listed folders after it.
    std::function<QString(const SkippedPath &folder, qsizetype later)> scanEnd = {};
    // Each listed folder after the scan's end; none when empty.
    std::function<QString(const QString &folder)> unscanned = {};
};

// What gaps holds, one line each, in this order: the files, the folders that could not be listed,
// the folder that ended the scan, the folders after it.
QStringList SkippedLines(const FileListGaps &gaps, const SkippedWording &wording);
