#pragma once

#include "job/FileReplacer.h"
#include "job/ReplaceOptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A search that replaces nothing: the occurrences of a search in a list of files, found as a
// replacing run finds them but in each file's own line breaks, told a file at a time in list order.
// It writes nothing and takes no lock, so that a replacing run never waits for it.

// One occurrence, on the line where it starts.
struct LineMatch
{
    qsizetype line = 0;    // 1-based
    qsizetype column = 0;  // 1-based, in characters (code points) of the decoded line
    qint64 byteOffset = 0; // of its first byte in the file
    QString lineText;      // the decoded line it starts on, without its line break
    qsizetype at = 0;      // where it starts in lineText, in UTF-16 units
    qsizetype length = 0;  // how much of it lies on that line, in UTF-16 units
    QString matched;       // the whole occurrence, line breaks included
};

// What a search found in one file.
struct FileMatches
{
    QString path;
    Encoding encoding = Encoding::Ansi;
    QList<LineMatch> matches; // one per occurrence, in order
};

struct SearchResult
{
    qsizetype searched = 0;         // files read and searched
    qsizetype filesWithMatches = 0; // among them
    qsizetype occurrences = 0;      // in them
    qsizetype binary = 0;           // files with an occurrence whose bytes are no text: not told
    // Files that could not be searched (gone, unreadable, not decodable without loss, a pattern that
    // ran away on them), and why.
    QList<SkippedPath> unsearched = {};
    bool interrupted = false; // stopRequested ended the search
};

// found: called on the calling thread for each file with an occurrence, in list order.
// stopRequested: asked between files.
SearchResult SearchFiles(const QStringList &files, SearchSettings search,
                         const std::function<void(const FileMatches &file)> &found,
                         const std::function<bool()> &stopRequested = {});

// How a searcher names a file's encoding: "utf-8", "utf-8-bom", "utf-16le", "utf-16be", or the ANSI
// code page's name ("windows-1252").
QString EncodingName(Encoding encoding);
