/*
 * Turns the results of runs, undos and start-up checks into the texts the window shows. The
 * Describe functions each fill a RunNotice: a full outcome, warnings, files, and a one-line
 * Summary that gets a warning sign when something needs attention. The short notices for progress
 * and the preview are plain strings put together from the same Number and Count helpers, so
 * numbers and plurals read alike throughout. Nothing here keeps state between calls, and texts are
 * translated at the moment they are asked for.
 */
#include "app/RunNotice.h"

#include "job/FrontEnd.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

// Gives the free functions below a tr() and one translation context; renaming it would part the
// texts from translations filed under that name.
struct NoticeText
{
    Q_DECLARE_TR_FUNCTIONS(NoticeText)
};

// Numbers are grouped the way of the language the window speaks, which is the default locale: 1,200.
QString Number(qsizetype n)
{
    // The cast picks one overload of toString for a type whose width depends on the platform.
    return QLocale().toString(qlonglong(n));
}

// "1 file", "2 files".
QString Count(qsizetype n, const QString &one, const QString &many)
{
    // Just 1 takes the singular, so 0 gives "0 files".
    return Number(n) + u' ' + (n == 1 ? one : many);
}

// A search text short enough for one line of the label.
QString Quoted(const QString &text)
{
    constexpr qsizetype longest = 24;
    // The limit counts the ellipsis: 24 characters stay whole, while 25 become the first 23 and
    // the ellipsis, again 24.
    return u'"' + (text.size() > longest ? text.left(longest - 1) + QChar(0x2026) : text) + u'"';
}

// The order of the tests decides what is told: an error goes before a stop, and both before the
// counts, which would otherwise read as those of a whole run.
QString Outcome(const ReplaceResult &result, const SearchSettings &search)
{
    const QString &findText = search.find;
    if (result.failure)
        return result.changed == 0
                   ? NoticeText::tr("Stopped by an error; no file changed")
                   : NoticeText::tr("Stopped by an error after %1 changed")
                         .arg(Count(result.changed, NoticeText::tr("file"), NoticeText::tr("files")));
    if (result.interrupted)
        return NoticeText::tr("Stopped after %1 checked; %2 changed, %3")
            .arg(Count(result.checked, NoticeText::tr("file"), NoticeText::tr("files")),
                 Number(result.changed),
                 Count(result.replacements, NoticeText::tr("replacement"), NoticeText::tr("replacements")));
    if (result.checked == 0)
        return NoticeText::tr("No file to check");
    const QString checked = NoticeText::tr("%1 checked").arg(Number(result.checked));
    // Tested after the count of files, so a run with neither files nor a search text is told that
    // it had no files.
    if (findText.isEmpty())
        return NoticeText::tr("The search text is empty (%1)").arg(checked);
    if (result.changed == 0)
        return (search.regex ? NoticeText::tr("No file matches %1 (%2)")
                             : NoticeText::tr("No file contains %1 (%2)"))
            .arg(Quoted(findText), checked);
    // With 40 checked, 3 changed and 17 replacements: "3 of 40 files changed, 17 replacements".
    return NoticeText::tr("%1 of %2 changed, %3")
        .arg(Number(result.changed), Count(result.checked, NoticeText::tr("file"), NoticeText::tr("files")),
             Count(result.replacements, NoticeText::tr("replacement"), NoticeText::tr("replacements")));
}

// The same as Outcome in a few words, to leave room for a warning beside it.
QString BriefOutcome(const ReplaceResult &result)
{
    if (result.failure)
        return NoticeText::tr("stopped by an error");
    if (result.interrupted)
        return NoticeText::tr("stopped, %1 changed").arg(Number(result.changed));
    if (result.checked == 0)
        return NoticeText::tr("nothing checked");
    // With 40 checked this gives "3 of 40 changed", or "none of 40 changed" when nothing did.
    return NoticeText::tr("%1 of %2 changed")
        .arg(result.changed == 0 ? NoticeText::tr("none") : Number(result.changed), Number(result.checked));
}

QString FolderSkipped(const SkippedPath &folder)
{
    // Path and reason go into one arg call, which fills both places at once; with two calls, a
    // path holding "%2" would have the reason put into it.
    return NoticeText::tr("Folder not searched: %1 %2").arg(folder.path, folder.why);
}

QString FileName(const QString &path)
{
    return u'"' + QFileInfo(path).fileName() + u'"';
}

QStringList Warnings(const FileListGaps &gaps)
{
    // Built once and shared by later calls. The tr calls sit inside the lambdas, so no translated
    // text is kept and a change of language still takes effect.
    static const SkippedWording wording{
        .file =
            [](const SkippedPath &file) {
                return file.missing ? NoticeText::tr("File not found: %1").arg(file.path)
                                    : NoticeText::tr("File skipped: %1 %2").arg(file.path, file.why);
            },
        .folder = [](const SkippedPath &folder) { return FolderSkipped(folder); },
        .scanEnd =
            [](const SkippedPath &folder, qsizetype later) {
                // later is the number of folders that come after this one in the search. With 3 of
                // them the line ends in "; the 3 folders after it were not searched:", the colon
                // leading on to the lines unscanned words for them.
                QString warning = folder.missing ? NoticeText::tr("Folder not found: %1").arg(folder.path)
                                                 : FolderSkipped(folder);
                if (later == 1)
                    warning += NoticeText::tr("; the folder after it was not searched:");
                else if (later > 1)
                    warning +=
                        NoticeText::tr("; the %1 folders after it were not searched:").arg(Number(later));
                return warning;
            },
        .unscanned =
            [](const QString &folder) { return NoticeText::tr("Folder not searched: %1").arg(folder); },
    };
    return SkippedLines(gaps, wording);
}

// The first of Warnings in a few words, naming what is missing or skipped by its name alone; a
// folder that ended the search comes first, as it cost the run the most.
QString BriefWarning(const FileListGaps &gaps)
{
    if (!gaps.endOfScan.path.isEmpty()) {
        const QString folder = FileName(gaps.endOfScan.path);
        const QString brief = gaps.endOfScan.missing
                                  ? NoticeText::tr("no folder %1").arg(folder)
                                  : QStringLiteral("%1 %2").arg(folder, gaps.endOfScan.why);
        // A missing folder "old" with 2 folders after it reads: no folder "old", 2 after it not
        // searched. DescribeRun does not count those 2 among its further warnings, as they are
        // told here.
        return gaps.unscannedFolders.isEmpty() ? brief
                                               : NoticeText::tr("%1, %2 after it not searched")
                                                     .arg(brief, Number(gaps.unscannedFolders.size()));
    }
    if (!gaps.files.isEmpty()) {
        const SkippedPath &file = gaps.files.first();
        return (file.missing ? NoticeText::tr("no file %1") : NoticeText::tr("skipped %1"))
            .arg(FileName(file.path));
    }
    // Reached when no folder ended the search and no file was skipped, so the caller has to make
    // sure that folders is not empty; DescribeRun calls this just when Warnings gave lines.
    const SkippedPath &folder = gaps.folders.first();
    return QStringLiteral("%1 %2").arg(FileName(folder.path), folder.why);
}

// Why an error stopped the run, as its error box said it.
QStringList FailureLines(const std::optional<FileFailure> &failure)
{
    if (!failure)
        return {};
    // The message comes first and each line of the details becomes a line of its own: details of
    // two lines give three in all.
    QStringList lines{failure->message()};
    if (!failure->details().isEmpty())
        lines += failure->details().split(u'\n');
    return lines;
}

QStringList MaskWarnings(const QString &maskText)
{
    QStringList warnings;
    for (const QString &item : SpacedMaskItems(maskText))
        warnings << NoticeText::tr(
                        "Mask item \"%1\" contains a space and matches only extensions with that space")
                        .arg(item);
    return warnings;
}

} // namespace

QString RestingNotice(const QString &maskText)
{
    return NoticeText::tr("Masks: %1 (split at , or ;)").arg(maskText);
}

QString RestingToolTip(bool pattern)
{
    // The line breaks are set by hand because Qt does not wrap a plain-text tooltip.
    QString tip =
        NoticeText::tr("Separate extension masks with \",\" or \";\". Folders give only the files whose\n"
                       "extension matches a mask exactly; listed files are always processed.");
    if (pattern)
        tip += u'\n' +
               NoticeText::tr("Replace Text is a regular expression: in Replace With, $1 or ${name} puts\n"
                              "a group back, $0 the whole match, and $$ writes a $.");
    return tip;
}

QString ProgressNotice(const RunProgress &progress)
{
    // At 12 of 340 files and 4 percent: "Checking 12 of 340 files, 4 %…". The % before the
    // ellipsis has no digit after it, so arg leaves it as it is.
    return NoticeText::tr("Checking %1 of %2, %3 %…")
        .arg(Number(progress.filesDone),
             Count(progress.files, NoticeText::tr("file"), NoticeText::tr("files")),
             QString::number(progress.percent()));
}

QString GatheringNotice()
{
    return NoticeText::tr("Gathering the files…");
}

QString SubFolderNotice()
{
    return NoticeText::tr("Gathering the sub-folders…");
}

QString UndoingNotice()
{
    return NoticeText::tr("Undoing the run…");
}

QString StoppingNotice()
{
    return NoticeText::tr("Stopping after this file…");
}

QString WaitingNotice(const QString &file)
{
    return NoticeText::tr("Waiting for %1: another program is using it…").arg(FileName(file));
}

QString RunNotice::FullText() const
{
    // Empty lists add no lines, so a plain run gives its outcome alone. The changed files are not
    // part of this text.
    return (QStringList{Outcome} + LeftOut + Warnings).join(u'\n');
}

QString OccurrencesInFiles(qsizetype occurrences, qsizetype files)
{
    return NoticeText::tr("%1 in %2")
        .arg(Count(occurrences, NoticeText::tr("occurrence"), NoticeText::tr("occurrences")),
             Count(files, NoticeText::tr("file"), NoticeText::tr("files")));
}

QString TickedOccurrences(qsizetype ticked, qsizetype occurrences)
{
    const QString all = Count(occurrences, NoticeText::tr("occurrence"), NoticeText::tr("occurrences"));
    // With 5 occurrences, 3 ticked give "3 of 5 occurrences" and all ticked give "5 occurrences".
    return ticked == occurrences ? all : NoticeText::tr("%1 of %2").arg(Number(ticked), all);
}

QString PreviewFound(qsizetype files)
{
    if (files == 0)
        return NoticeText::tr("Nothing would change.");
    return NoticeText::tr(
               "%1 would change. Untick what should stay as it is; select a file to see its change.")
        .arg(Count(files, NoticeText::tr("file"), NoticeText::tr("files")));
}

QString ChangedSincePreview(qsizetype files)
{
    return NoticeText::tr("Changed since the preview, so not written: %1. Previewed again below.")
        .arg(Count(files, NoticeText::tr("file"), NoticeText::tr("files")));
}

// Fills the notice in steps: the outcome and warnings, then what the selection left out, then the
// undo, and the Summary last, as it depends on how many warnings there are.
RunNotice DescribeRun(const ReplaceResult &result, const FileListGaps &gaps, const SearchSettings &search,
                      const QString &maskText, const FileSelection &selection)
{
    // Handled first and apart, as the run did not start and has no counts to tell. It relies on
    // failure being set whenever journalRefused is, since it takes the path and reason from it.
    if (result.journalRefused) {
        RunNotice notice{
            NoticeText::tr("Not started: undo cannot be kept in \"%1\" (%2)")
                .arg(result.failure->path, result.failure->reason),
            {NoticeText::tr("Set XDG_STATE_HOME to a folder you can write to, or replace without "
                            "undo this once.")},
            {},
            QStringLiteral("\u26A0 ") + NoticeText::tr("Not started: undo cannot be kept")};
        notice.WithoutUndoOffered = true;
        return notice;
    }
    const QStringList skipped = Warnings(gaps), masks = MaskWarnings(maskText);
    RunNotice notice{
        Outcome(result, search), FailureLines(result.failure) + skipped + masks, result.changedFiles, {}};
    // Stands when there is no warning; otherwise the brief form below replaces it.
    notice.Summary = notice.Outcome;
    // Files left out by size or by git go into LeftOut, not Warnings: they do not count below and
    // put no warning sign in the Summary.
    if (gaps.larger > 0)
        notice.LeftOut << NoticeText::tr("%1 larger than %2 left out")
                              .arg(Count(gaps.larger, NoticeText::tr("file"), NoticeText::tr("files")),
                                   FileSizeText(selection.maxFileSize));
    if (gaps.gitIgnored > 0)
        notice.LeftOut << NoticeText::tr("%1 that git ignores left out")
                              .arg(Count(gaps.gitIgnored, NoticeText::tr("file"), NoticeText::tr("files")));
    // A run that changed no file leaves UndoableRun empty, so no undo is offered for it.
    if (!result.changedFiles.isEmpty())
        notice.UndoableRun = result.journal;
    // The outcome already says that an error stopped the run, and the brief warning counts the
    // folders left unsearched; every other line is a warning of its own.
    const qsizetype warnings = skipped.size() - gaps.unscannedFolders.size() + masks.size();
    // With 4 skipped lines, 3 of them for folders left unsearched, and 1 mask item, this is 4 - 3
    // + 1 = 2: the Summary names one and adds "(+1)".
    if (warnings > 0) {
        // With no skipped line the count above 0 must come from the masks, so first() has an item
        // to take. Otherwise the gaps go before the masks.
        const QString brief =
            skipped.isEmpty()
                ? NoticeText::tr("mask \"%1\" has a space").arg(SpacedMaskItems(maskText).first())
                : BriefWarning(gaps);
        notice.Summary = QStringLiteral("\u26A0 %1 \u00B7 %2").arg(BriefOutcome(result), brief);
        if (warnings > 1)
            notice.Summary += QStringLiteral(" (+%1)").arg(Number(warnings - 1));
    }
    return notice;
}

// Sorts the files into restored and not restored, words the outcome, lists a warning for each file
// that was not restored, and at the end decides whether the undo is offered again.
RunNotice DescribeUndo(const UndoResult &result)
{
    RunNotice notice;
    // Files changed since the run that were restored all the same (by force) are among both.
    QStringList left;
    // With a and b changed and b and c restored, left holds just a.
    for (const QString &file : result.changed) {
        if (!result.restored.contains(file))
            left << file;
    }
    const QString restored = Count(result.restored.size(), NoticeText::tr("file"), NoticeText::tr("files"));
    switch (result.outcome) {
    case UndoResult::Outcome::NoRun:
    case UndoResult::Outcome::UnknownRun:
        notice.Outcome = NoticeText::tr("Nothing to undo: the run is no longer in the journal");
        break;
    case UndoResult::Outcome::AlreadyUndone:
        notice.Outcome = NoticeText::tr("That run was undone already");
        break;
    case UndoResult::Outcome::Done:
        // An undo with files still to restore is told as such before left is looked at; "Partly
        // undone" is for a run marked as undone that still has changed files left alone.
        notice.Outcome = !result.run.undone
                             ? NoticeText::tr("Not undone yet: %1 restored, %2 still to restore")
                                   .arg(restored, Number(result.run.toRestore))
                         : left.isEmpty() ? NoticeText::tr("Undone: %1 restored").arg(restored)
                                          : NoticeText::tr("Partly undone: %1 restored").arg(restored);
        break;
    }
    notice.Warnings = FailureLines(result.failure);
    for (const FileFailure &failed : result.failed)
        notice.Warnings << failed.message();
    for (const SkippedPath &file : result.held)
        notice.Warnings << NoticeText::tr("Not restored: %1 %2").arg(file.path, file.why);
    for (const QString &file : left)
        notice.Warnings << NoticeText::tr("Changed since the run, left as it is: %1").arg(file);
    for (const QString &file : result.gone)
        notice.Warnings << NoticeText::tr("Gone since the run: %1").arg(file);
    // Here the list holds the files the undo put back, so the details dialog shows those as the
    // changed ones.
    notice.ChangedFiles = result.restored;
    notice.Summary = notice.Outcome;
    // Adds up four separate lists: 1 left, 2 gone and none failed or held give "3 left as they
    // are" in the Summary.
    const qsizetype notRestored =
        left.size() + result.gone.size() + result.failed.size() + result.held.size();
    // Comes first because this outcome already says how many files are still to restore, so no
    // second count is added.
    if (result.outcome == UndoResult::Outcome::Done && !result.run.undone) {
        notice.Summary = QStringLiteral("\u26A0 ") + notice.Outcome;
    } else if (notRestored > 0) {
        notice.Summary =
            QStringLiteral("\u26A0 %1 \u00B7 %2")
                .arg(notice.Outcome, NoticeText::tr("%1 left as they are").arg(Number(notRestored)));
    }
    // Replaces whichever Summary was chosen above, as the error matters more than the counts;
    // Outcome keeps the wording from the switch.
    if (result.failure)
        notice.Summary = QStringLiteral("\u26A0 ") + result.failure->message();
    // A run some of whose files could not be restored is offered again; files changed since are
    // only restored when asked again, by force.
    if (result.outcome == UndoResult::Outcome::Done && (!result.settled() || !left.isEmpty())) {
        notice.UndoableRun = result.run.id;
        // Changed files that were left alone turn the next offer into a forced one, which
        // OpenRunDetails words as "Restore them anyway"; without them the same run is offered
        // again unforced.
        notice.ForceOffered = !left.isEmpty();
    }
    return notice;
}

// Needs at least one path, as the Summary names the first. With three paths it names that one and
// adds "(+2)", while Warnings lists all three in full.
RunNotice DescribeMissingPaths(const QStringList &paths)
{
    RunNotice notice{
        NoticeText::tr("Not found: %1 of the names it was started with").arg(Number(paths.size())),
        {},
        {},
        QStringLiteral("\u26A0 ") + NoticeText::tr("no folder or file %1").arg(FileName(paths.first()))};
    for (const QString &path : paths)
        notice.Warnings << NoticeText::tr("No folder or file: %1").arg(path);
    if (paths.size() > 1)
        notice.Summary += QStringLiteral(" (+%1)").arg(Number(paths.size() - 1));
    return notice;
}

// Needs at least one folder, for the same reason. The outcome gives the number of folders, the
// Summary the name of the first, and Warnings each whole path with its reason.
RunNotice DescribeUnlistedFolders(const QList<SkippedPath> &folders)
{
    RunNotice notice{NoticeText::tr("The sub-folders of %1 could not be listed")
                         .arg(Count(folders.size(), NoticeText::tr("folder"), NoticeText::tr("folders"))),
                     {},
                     {},
                     QStringLiteral("\u26A0 ") +
                         NoticeText::tr("sub-folders of %1 not listed").arg(FileName(folders.first().path))};
    for (const SkippedPath &folder : folders)
        notice.Warnings << NoticeText::tr("Sub-folders not listed: %1 %2").arg(folder.path, folder.why);
    if (folders.size() > 1)
        notice.Summary += QStringLiteral(" (+%1)").arg(Number(folders.size() - 1));
    return notice;
}

// The problem itself becomes the outcome, while the Summary has a fixed short text, as a
// description of a pattern's fault can be too long for one line.
RunNotice DescribeUnusableSearch(const QString &problem)
{
    return {problem,
            {},
            {},
            QStringLiteral("\u26A0 ") + NoticeText::tr("Not started: the pattern cannot be used")};
}
