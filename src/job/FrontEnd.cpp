/*
 * Settles a given path against the current folder, turns the gaps of a file listing into lines
 * through the caller's wording functions, and picks out mask items holding a space.
 */
#include "job/FrontEnd.h"

#include <QDir>
#include <QRegularExpression>

QString AbsolutePath(const QString &path, PathSpelling spelling)
{
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::current().filePath(path);
    return spelling == PathSpelling::Cleaned ? QDir::cleanPath(absolute) : absolute;
}

// Only unscanned may be left empty; the other functions are called untested, and an empty
// std::function throws.
QStringList SkippedLines(const FileListGaps &gaps, const SkippedWording &wording)
{
    QStringList lines;
    for (const SkippedPath &file : gaps.files)
        lines << wording.file(file);
    for (const SkippedPath &folder : gaps.folders)
        lines << wording.folder(folder);
    if (gaps.endOfScan.path.isEmpty())
        return lines;
    lines << wording.scanEnd(gaps.endOfScan, gaps.unscannedFolders.size());
    if (wording.unscanned) {
        for (const QString &folder : gaps.unscannedFolders)
            lines << wording.unscanned(folder);
    }
    return lines;
}

QStringList SpacedMaskItems(const QString &maskText)
{
    QStringList spaced;
    for (const QString &item : maskText.split(QRegularExpression(QStringLiteral("[,;]")))) {
        // Items are not trimmed: "*.txt, *.text" yields " *.text".
        if (item.contains(u' '))
            spaced << item;
    }
    return spaced;
}
