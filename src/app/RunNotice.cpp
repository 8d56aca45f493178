#include "app/RunNotice.h"

#include "job/FrontEnd.h"

#include <QFileInfo>
#include <QLocale>

namespace {

// The window speaks English, so its numbers are grouped the English way: 1,200.
QString Number(qsizetype n)
{
    return QLocale(QLocale::English).toString(qlonglong(n));
}

// "1 file", "2 files".
QString Count(qsizetype n, const QString &one, const QString &many)
{
    return Number(n) + u' ' + (n == 1 ? one : many);
}

// A search text short enough for one line of the label.
QString Quoted(const QString &text)
{
    constexpr qsizetype longest = 24;
    return u'"' + (text.size() > longest ? text.left(longest - 1) + QChar(0x2026) : text) + u'"';
}

QString Outcome(const ReplaceResult &result, const QString &findText)
{
    if (result.failure)
        return result.changed == 0
                   ? QStringLiteral("Stopped by an error; no file changed")
                   : QStringLiteral("Stopped by an error after %1 changed")
                         .arg(Count(result.changed, QStringLiteral("file"), QStringLiteral("files")));
    if (result.interrupted)
        return QStringLiteral("Stopped after %1 checked; %2 changed, %3")
            .arg(Count(result.checked, QStringLiteral("file"), QStringLiteral("files")),
                 Number(result.changed),
                 Count(result.replacements, QStringLiteral("replacement"), QStringLiteral("replacements")));
    if (result.checked == 0)
        return QStringLiteral("No file to check");
    const QString checked = Number(result.checked) + QStringLiteral(" checked");
    if (findText.isEmpty())
        return QStringLiteral("The search text is empty (%1)").arg(checked);
    if (result.changed == 0)
        return QStringLiteral("No file contains %1 (%2)").arg(Quoted(findText), checked);
    return QStringLiteral("%1 of %2 changed, %3")
        .arg(Number(result.changed), Count(result.checked, QStringLiteral("file"), QStringLiteral("files")),
             Count(result.replacements, QStringLiteral("replacement"), QStringLiteral("replacements")));
}

// The same as Outcome in a few words, to leave room for a warning beside it.
QString BriefOutcome(const ReplaceResult &result)
{
    if (result.failure)
        return QStringLiteral("stopped by an error");
    if (result.interrupted)
        return QStringLiteral("stopped, %1 changed").arg(Number(result.changed));
    if (result.checked == 0)
        return QStringLiteral("nothing checked");
    return QStringLiteral("%1 of %2 changed")
        .arg(result.changed == 0 ? QStringLiteral("none") : Number(result.changed), Number(result.checked));
}

QString FolderSkipped(const SkippedPath &folder)
{
    return QStringLiteral("Folder not searched: %1 %2").arg(folder.path, folder.why);
}

QString FileName(const QString &path)
{
    return u'"' + QFileInfo(path).fileName() + u'"';
}

QStringList Warnings(const FileListGaps &gaps)
{
    static const SkippedWording wording{
        .file =
            [](const SkippedPath &file) {
                return file.missing ? QStringLiteral("File not found: %1").arg(file.path)
                                    : QStringLiteral("File skipped: %1 %2").arg(file.path, file.why);
            },
        .folder = [](const SkippedPath &folder) { return FolderSkipped(folder); },
        .scanEnd =
            [](const SkippedPath &folder, qsizetype later) {
                QString warning = folder.missing ? QStringLiteral("Folder not found: %1").arg(folder.path)
                                                 : FolderSkipped(folder);
                if (later == 1)
                    warning += QStringLiteral("; the folder after it was not searched");
                else if (later > 1)
                    warning +=
                        QStringLiteral("; the %1 folders after it were not searched").arg(Number(later));
                return warning;
            },
    };
    return SkippedLines(gaps, wording);
}

// The first of Warnings in a few words, naming what is missing or skipped by its name alone.
QString BriefWarning(const FileListGaps &gaps)
{
    if (!gaps.files.isEmpty()) {
        const SkippedPath &file = gaps.files.first();
        return (file.missing ? QStringLiteral("no file %1") : QStringLiteral("skipped %1"))
            .arg(FileName(file.path));
    }
    if (!gaps.folders.isEmpty())
        return QStringLiteral("unlisted %1").arg(FileName(gaps.folders.first().path));
    return (gaps.endOfScan.missing ? QStringLiteral("no folder %1") : QStringLiteral("unlisted %1"))
        .arg(FileName(gaps.endOfScan.path));
}

} // namespace

QString RestingNotice()
{
    return QStringLiteral("Masks: %1 (split at , or ;)").arg(DefaultMask);
}

QString ProgressNotice(qsizetype done, qsizetype total)
{
    return QStringLiteral("Checking %1 of %2…")
        .arg(Number(done), Count(total, QStringLiteral("file"), QStringLiteral("files")));
}

QString GatheringNotice()
{
    return QStringLiteral("Gathering the files…");
}

QString StoppingNotice()
{
    return QStringLiteral("Stopping after this file…");
}

QString RunNotice::FullText() const
{
    return (QStringList{Outcome} + Warnings).join(u'\n');
}

RunNotice DescribeRun(const ReplaceResult &result, const FileListGaps &gaps, const QString &findText)
{
    RunNotice notice{Outcome(result, findText), Warnings(gaps), result.changedFiles, {}};
    notice.Summary = notice.Outcome;
    if (!notice.Warnings.isEmpty()) {
        notice.Summary = QStringLiteral("\u26A0 %1 \u00B7 %2").arg(BriefOutcome(result), BriefWarning(gaps));
        if (notice.Warnings.size() > 1)
            notice.Summary += QStringLiteral(" (+%1)").arg(Number(notice.Warnings.size() - 1));
    }
    return notice;
}
