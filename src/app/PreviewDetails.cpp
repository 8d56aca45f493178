/*
 * Reads a planned file again and derives what the preview shows of it. The bytes are used only if
 * their SHA-256 still equals the one in the plan, so that the ordinals in leftOut keep meaning the
 * same occurrences. One loader then searches the bytes and sets each occurrence on its line, the
 * other applies the plan and writes a diff. On a mismatch or failed read, only the reason is
 * filled in.
 */
#include "app/PreviewDetails.h"

#include "app/commandline/UnifiedDiff.h"
#include "platform/system/FileSystem.h"

#include <QCryptographicHash>
#include <QTextStream>
#include <optional>

namespace {

// Characters shown of a long line before and after an occurrence.
constexpr qsizetype contextBefore = 60;
constexpr qsizetype contextAfter = 100;

bool isBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

QString Shown(QStringView text)
{
    QString shown = text.toString();
    // CR LF goes first; otherwise its two characters would show as two signs.
    shown.replace(QLatin1String("\r\n"), QStringLiteral("⏎")).replace(u'\r', u'⏎').replace(u'\n', u'⏎');
    return shown;
}

} // namespace

QList<OccurrenceLine> OccurrenceLines(const QString &text, const QList<TextSearch::Occurrence> &occurrences,
                                      const TextSearch &search)
{
    QList<OccurrenceLine> lines;
    lines.reserve(occurrences.size());
    // Both carry on from one occurrence to the next, so the text is scanned only once; this needs
    // the occurrences in ascending order.
    qsizetype line = 1, counted = 0; // lines counted up to counted
    for (const TextSearch::Occurrence &occurrence : occurrences) {
        const qsizetype start = occurrence.at, length = occurrence.length;
        for (; counted < start; ++counted) {
            // CR LF is one break, counted at its LF.
            if (text[counted] == u'\n' ||
                (text[counted] == u'\r' && (counted + 1 >= text.size() || text[counted + 1] != u'\n')))
                ++line;
        }
        const qsizetype end = start + length;
        qsizetype from = start, to = end;
        while (from > 0 && !isBreak(text[from - 1]) && start - from < contextBefore)
            --from;
        while (to < text.size() && !isBreak(text[to]) && to - end < contextAfter)
            ++to;
        // If the line starts 100 characters before the occurrence, from stops at start - 60, and
        // head is the ellipsis plus 60 characters, 61 in all.
        const QString head = (from > 0 && !isBreak(text[from - 1]) ? QStringLiteral("…") : QString()) +
                             Shown(QStringView(text).sliced(from, start - from));
        const QString tail = Shown(QStringView(text).sliced(end, to - end)) +
                             (to < text.size() && !isBreak(text[to]) ? QStringLiteral("…") : QString());
        const QString found = Shown(QStringView(text).sliced(start, length));
        const QString put = Shown(search.replacementFor(text, occurrence));
        // Offsets and lengths are those of the shown strings, not of text: an occurrence "a\r\nb"
        // has length 4, but found.size() is 3.
        lines.append({line, head + found + tail, head.size(), found.size(), head + put + tail, head.size(),
                      put.size()});
    }
    return lines;
}

namespace {

// The file's bytes when they are still those previewed; otherwise the details say why not.
std::optional<QByteArray> ReadAsPreviewed(const PlannedFile &file, FileDetails &details)
{
    FileResult<FileContent> read = readFile(file.path);
    if (read.status == FileStatus::Missing)
        details.stale = true;
    else if (!read.done())
        details.error = read.error.reason;
    else if (QCryptographicHash::hash(read.value.bytes, QCryptographicHash::Sha256) != file.sha256)
        details.stale = true;
    else
        return std::move(read.value.bytes);
    return std::nullopt;
}

FileReplacer ReplacerOf(const ReplacePlan &plan)
{
    return FileReplacer(plan.search);
}

} // namespace

FileDetails LoadOccurrenceLines(const ReplacePlan &plan, const PlannedFile &file)
{
    FileDetails details;
    if (const std::optional<QByteArray> bytes = ReadAsPreviewed(file, details)) {
        const FileOccurrences found = ReplacerOf(plan).occurrences(*bytes);
        if (!found.found.failure.isEmpty())
            details.error = found.found.failure;
        details.lines = OccurrenceLines(found.text, found.found.occurrences, TextSearch(plan.search));
    }
    return details;
}

// An empty diff can mean that nothing changes, but also that the file was stale or unreadable;
// stale and error tell these apart.
FileDetails LoadDiff(const ReplacePlan &plan, const PlannedFile &file)
{
    FileDetails details;
    if (const std::optional<QByteArray> bytes = ReadAsPreviewed(file, details)) {
        if (const FileChange change = ReplacerOf(plan).apply(*bytes, file.leftOut); change.changed) {
            QTextStream out(&details.diff);
            WriteUnifiedDiff(out, FileReplacer::preview(file.path, *bytes, change.bytes), false);
        }
    }
    return details;
}
