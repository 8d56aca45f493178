#include "job/SearchRun.h"

#include "job/FilePipeline.h"
#include "job/FileScan.h"
#include "job/JobText.h"
#include "platform/system/FileSystem.h"

namespace {

// One file as a worker leaves it.
struct SearchedFile
{
    FileStatus status = FileStatus::Missing;
    SystemError error = {};
    QString unsearched = {}; // why it could not be searched, though it was read
    bool binary = false;
    FileMatches matches = {};
};

// The bytes that a text's code units take in the file's encoding, and those of its mark.
qint64 markBytes(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8Marked:
        return 3;
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        return 2;
    default:
        return 0;
    }
}

qint64 unitBytes(Encoding encoding, char16_t unit)
{
    switch (encoding) {
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        return 2;
    case Encoding::Ansi:
        return 1; // a code page of one byte a character
    default:
        // A surrogate pair is four bytes of UTF-8, counted at its first half.
        return unit < 0x80                    ? 1
               : unit < 0x800                 ? 2
               : QChar::isLowSurrogate(unit)  ? 0
               : QChar::isHighSurrogate(unit) ? 4
                                              : 3;
    }
}

// Where each occurrence lies by line and column, walking the text once.
QList<LineMatch> linesOf(const FileOccurrences &found)
{
    const QString &text = found.text;
    QList<LineMatch> matches;
    qsizetype line = 1, lineStart = 0, pos = 0;
    qint64 bytes = markBytes(found.encoding);
    for (const TextSearch::Occurrence &occurrence : found.found.occurrences) {
        for (; pos < occurrence.at; ++pos) {
            const char16_t unit = text[pos].unicode();
            bytes += unitBytes(found.encoding, unit);
            // CR LF is one break, counted at its LF.
            if (unit == u'\n' || (unit == u'\r' && (pos + 1 >= text.size() || text[pos + 1] != u'\n'))) {
                ++line;
                lineStart = pos + 1;
            }
        }
        // An occurrence that starts at the LF of a CR LF starts at the end of the line before it.
        qsizetype lineEnd = lineStart;
        while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
            ++lineEnd;
        const qsizetype at = qMin(occurrence.at, lineEnd);
        const QStringView before = QStringView(text).sliced(lineStart, at - lineStart);
        const qsizetype lowHalves =
            std::count_if(before.begin(), before.end(), [](QChar c) { return c.isLowSurrogate(); });
        matches.append({.line = line,
                        .column = before.size() - lowHalves + 1,
                        .byteOffset = bytes,
                        .lineText = text.sliced(lineStart, lineEnd - lineStart),
                        .at = at - lineStart,
                        .length = qMax(qsizetype(0), qMin(occurrence.at + occurrence.length, lineEnd) - at),
                        .matched = text.sliced(occurrence.at, occurrence.length)});
    }
    return matches;
}

SearchedFile searchFile(const QString &path, const FileReplacer &replacer)
{
    SearchedFile file;
    FileReader reader;
    if (const FileResult<> opened = reader.open(path, FileReader::Lock::Unlocked); !opened.done()) {
        file.status = opened.status;
        file.error = opened.error;
        return file;
    }
    // As a replacing run that finds nothing: most files are settled a piece at a time.
    thread_local QByteArray piece;
    const FileScan scanned = scanFile(reader, replacer, piece);
    file.status = scanned.status;
    file.error = scanned.error;
    if (!scanned.mayChange)
        return file;
    const FileResult<FileContent> content = reader.readAll({});
    file.status = content.status;
    file.error = content.error;
    if (!content.done())
        return file;
    FileOccurrences found = replacer.occurrences(content.value.bytes);
    file.unsearched = !found.loss.isEmpty() ? found.loss : found.found.failure;
    file.binary = found.binary;
    if (file.unsearched.isEmpty() && !file.binary)
        file.matches = {path, found.encoding, linesOf(found)};
    return file;
}

} // namespace

QString EncodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("utf-8");
    case Encoding::Utf8Marked:
        return QStringLiteral("utf-8-bom");
    case Encoding::Utf16LittleEndian:
        return QStringLiteral("utf-16le");
    case Encoding::Utf16BigEndian:
        return QStringLiteral("utf-16be");
    case Encoding::Ansi:
        break;
    }
    return ansiCodePageName().toLower();
}

SearchResult SearchFiles(const QStringList &files, SearchSettings search,
                         const std::function<void(const FileMatches &file)> &found,
                         const std::function<bool()> &stopRequested)
{
    // The pattern sees each file's own line breaks.
    search.form = FileForm::Kept;
    const FileReplacer replacer(search);
    SearchResult result;
    FilePipeline<SearchedFile> pipeline(files.size(),
                                        [&](qsizetype index) { return searchFile(files[index], replacer); });
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (stopRequested && stopRequested()) {
            result.interrupted = true;
            break;
        }
        const SearchedFile file = pipeline.take(i);
        if (file.status == FileStatus::Missing) {
            result.unsearched.append({files[i], JobText::tr("does not exist"), true});
            continue;
        }
        if (file.status != FileStatus::Done || !file.unsearched.isEmpty()) {
            result.unsearched.append({files[i], file.unsearched.isEmpty()
                                                    ? JobText::tr("cannot be read: %1").arg(file.error.reason)
                                                    : file.unsearched});
            continue;
        }
        ++result.searched;
        if (file.binary) {
            ++result.binary;
            continue;
        }
        if (file.matches.matches.isEmpty())
            continue;
        ++result.filesWithMatches;
        result.occurrences += file.matches.matches.size();
        found(file.matches);
    }
    return result;
}
