#include "app/commandline/UnifiedDiff.h"

#include "app/commandline/LineDiff.h"
#include "job/TextReplace.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype context = 3;

// The colours a terminal shows diffs in.
const char *const bold = "\x1b[1m";
const char *const cyan = "\x1b[36m";
const char *const red = "\x1b[31m";
const char *const green = "\x1b[32m";
const char *const plain = "\x1b[m";

QStringList splitLines(const QString &text)
{
    QStringList lines = NormalizeLineBreaks(text).split(QStringLiteral("\r\n"));
    lines.removeLast(); // what follows the final break
    return lines;
}

// "start,count" of a hunk, 1-based; an empty stretch is named by the line before it.
QString range(qsizetype start, qsizetype count)
{
    if (count == 1)
        return QString::number(start + 1);
    return QStringLiteral("%1,%2").arg(count == 0 ? start : start + 1).arg(count);
}

// The stretch of edits one hunk shows, [start, stop): the change at first and every change after it
// with no more than twice the context between it and the next, with up to context kept lines
// around them.
std::pair<qsizetype, qsizetype> hunkAt(const std::vector<LineEdit> &edits, qsizetype first)
{
    const qsizetype n = qsizetype(edits.size());
    const auto keep = [&](qsizetype k) { return edits[k] == LineEdit::Keep; };
    qsizetype end = first;
    for (;;) {
        while (end < n && !keep(end))
            ++end;
        qsizetype next = end;
        while (next < n && keep(next))
            ++next;
        if (next == n || next - end > 2 * context)
            break;
        end = next;
    }
    return {std::max<qsizetype>(first - context, 0), std::min(end + context, n)};
}

// Writes the lines of a diff, in colour on a terminal.
class DiffWriter
{
public:
    DiffWriter(QTextStream &out, bool colour) : out(out), colour(colour) {}

    // One line, in the colour code when there is one.
    void line(const char *code, QStringView lead, const QString &text)
    {
        const bool coloured = colour && code;
        if (coloured)
            out << code;
        out << lead << text;
        if (coloured)
            out << plain;
        out << '\n';
    }

private:
    QTextStream &out;
    const bool colour;
};

} // namespace

void WriteUnifiedDiff(QTextStream &out, const FilePreview &file, bool colour)
{
    const QString &path = file.path;
    const QStringList a = splitLines(file.before), b = splitLines(file.after);
    const std::vector<LineEdit> edits = DiffLines(a, b);
    const qsizetype n = qsizetype(edits.size());
    // Lines of a and of b that the edits before index k go through.
    std::vector<qsizetype> aAt(size_t(n + 1), 0), bAt(size_t(n + 1), 0);
    for (qsizetype k = 0; k < n; ++k) {
        aAt[k + 1] = aAt[k] + (edits[k] != LineEdit::Add);
        bAt[k + 1] = bAt[k] + (edits[k] != LineEdit::Remove);
    }
    DiffWriter writer(out, colour);
    bool headed = false;
    for (qsizetype k = 0; k < n;) {
        if (edits[k] == LineEdit::Keep) {
            ++k;
            continue;
        }
        const auto [start, stop] = hunkAt(edits, k);
        if (!headed) {
            if (!file.formChanges.isEmpty())
                writer.line(bold, u"# ",
                            path + QStringLiteral(": ") + file.formChanges.join(QStringLiteral("; ")));
            writer.line(bold, u"--- ", path);
            writer.line(bold, u"+++ ", path);
            headed = true;
        }
        writer.line(
            cyan, u"@@ ",
            QStringLiteral("-%1 +%2 @@")
                .arg(range(aAt[start], aAt[stop] - aAt[start]), range(bAt[start], bAt[stop] - bAt[start])));
        for (qsizetype e = start, i = aAt[start], j = bAt[start]; e < stop; ++e) {
            switch (edits[e]) {
            case LineEdit::Keep:
                writer.line(nullptr, u" ", a[i++]);
                ++j;
                break;
            case LineEdit::Remove:
                writer.line(red, u"-", a[i++]);
                break;
            case LineEdit::Add:
                writer.line(green, u"+", b[j++]);
                break;
            }
        }
        k = stop;
    }
}
