#pragma once

#include "job/ReplaceJob.h"
#include "job/RunUndo.h"

#include <QString>
#include <QStringList>

// What the window tells about the replacement runs, in words of the language the program speaks: the
// hint at rest, the progress of a run and its outcome. No widgets here; the notice label and the
// details list show these texts.

// The notice at rest: how the masks are written, with the masks as typed.
QString RestingNotice(const QString &maskText);
// What the resting notice's tooltip explains; with pattern, how a replacement puts groups back.
QString RestingToolTip(bool pattern);

// Progress of a run: "Checking 1,200 of 20,000 files, 7 %…".
QString ProgressNotice(const RunProgress &progress);
// While a run gathers its files, before the first is checked.
QString GatheringNotice();
// While the sub-folders of added folders are gathered.
QString SubFolderNotice();
// While a run is taken back.
QString UndoingNotice();
// Between a request to stop and the run's end at the next file.
QString StoppingNotice();
// While the run waits for a file that another program holds.
QString WaitingNotice(const QString &file);

// The preview's words: "4 occurrences in 2 files", a file's "3 occurrences" or "2 of 3 occurrences"
// when some are unticked, what the preview found, and files found changed when its plan was written.
QString OccurrencesInFiles(qsizetype occurrences, qsizetype files);
QString TickedOccurrences(qsizetype ticked, qsizetype occurrences);
QString PreviewFound(qsizetype files);
QString ChangedSincePreview(qsizetype files);

// What a run did, and what it could not do.
struct RunNotice
{
    // One line: "12 of 40 files changed, 31 replacements", "No file contains "cat" (40 checked)",
    // or that the run stopped at an error.
    QString Outcome;
    // Why the run stopped, when an error stopped it, then listed files and folders that were not
    // there, each with what it cost the run, and mask items that cannot match as meant.
    QStringList Warnings;
    // The files written, in processing order.
    QStringList ChangedFiles;
    // What the label's one short line holds: the outcome, or with warnings a mark, the outcome in
    // brief and the first warning in brief: "⚠ 2 of 3 changed · no folder "old" (+1)".
    QString Summary;
    // The journal's id of the run it tells of while that run can be undone; empty otherwise.
    QString UndoableRun = {};
    // The run was undone but for files changed since, which undoing it by force would restore too.
    bool ForceOffered = false;
    // The window's run did not begin as no undo journal can be kept; it may run once without.
    bool WithoutUndoOffered = false;
    // What the run left out on purpose, as the window's boxes asked: files over the size limit,
    // files git ignores.
    QStringList LeftOut = {};

    // The outcome, what was left out and every warning, one a line.
    QString FullText() const;
};

// The notice for an undo of a run: the files restored, and those left as they were (changed or
// gone since the run).
RunNotice DescribeUndo(const UndoResult &result);

// The notice for folders and files named at the start that were not there.
RunNotice DescribeMissingPaths(const QStringList &paths);

// The notice for added folders whose sub-folders could not be listed, and why.
RunNotice DescribeUnlistedFolders(const QList<SkippedPath> &folders);

// The notice for a run over the files that the job gathered with maskText and selection, with
// search.
RunNotice DescribeRun(const ReplaceResult &result, const FileListGaps &gaps, const SearchSettings &search,
                      const QString &maskText, const FileSelection &selection = {});

// The notice for a search that could not start: problem says why.
RunNotice DescribeUnusableSearch(const QString &problem);
