#pragma once

#include "job/FileFailure.h"
#include "job/FileReplacer.h"
#include "job/InUseWait.h"
#include "job/JournalSettings.h"
#include "job/ReplacePlan.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What a run of the replacement job is asked to do, and what it did (see ReplaceJob).

// A path the job left out, and why ("does not exist", "is a folder", the system's reason, ...).
struct SkippedPath
{
    QString path;
    QString why;
    bool missing = false; // nothing is there at all
};

// How far a run is: entries of FilesList done, and bytes by the files' sizes as the run began. The
// bytes also move on while a large file is read; both only grow, and the bytes end at the total.
struct RunProgress
{
    qsizetype filesDone = 0;
    qsizetype files = 0;
    qint64 bytesDone = 0;
    qint64 bytes = 0;

    // Whole per cent done, by bytes; by files when the files are all empty.
    int percent() const
    {
        if (bytes > 0)
            return int(bytesDone * 100 / bytes);
        return files > 0 ? int(filesDone * 100 / files) : 0;
    }
};

struct ReplaceOptions
{
    SearchSettings search = {};
    bool dryRun = false; // decide and count as usual, but write nothing
    // Written files and their folders are flushed to disk before the run returns. Off: faster, but a
    // power cut soon after may leave written files old or empty.
    bool sync = true;
    // Applying a preview: the planned file of each entry of FilesList, in the same order. A file is
    // written only while its bytes are still those previewed, and then without the occurrences the
    // plan leaves out; one changed since is left alone (result.stale).
    QList<PlannedFile> plan = {};
    // In place of the search and of a plan: what the file at each index of FilesList becomes from
    // its bytes as read (an undo puts originals back so). A change marked stale is left alone and
    // named in result.stale. Called on worker threads, for several files at once.
    std::function<FileChange(qsizetype index, const QByteArray &bytes)> rewrite = {};
    // Where the run keeps what it replaces, so that it can be undone (see RunJournal); none when
    // empty, and never for a dry run. Flushed with the files, unless sync is off.
    std::optional<JournalSettings> journal = {};
    // Called after each entry of FilesList, and while a large one is read; on the calling thread. A
    // run with it asks each file's size as it begins.
    std::function<void(const RunProgress &progress)> progress = {};
    // Called for each file whose text changes, in order, before it would be written. On the calling
    // thread.
    std::function<void(const FilePreview &file)> preview = {};
    // Asked between files; true ends the run there, the files already written left whole.
    std::function<bool()> stopRequested = {};
    // A file another program holds is waited for as this says; waiting is called once the wait
    // has lasted about a second (on the calling thread). stopRequested ends a wait too.
    InUseWait inUse = {};
    std::function<void(const QString &path)> waiting = {};
    // Called with a changed file locked against other runs, right before it is checked against the
    // state it was read in and replaced; tests change the file here.
    std::function<void(const QString &path)> beforeReplace = {};
    // Called right after the last check, right before the new content takes the file's place; tests
    // change the file here.
    std::function<void(const QString &path)> beforeSwap = {};
};

struct ReplaceResult
{
    qsizetype checked = 0;         // files read and compared
    qsizetype changed = 0;         // files whose text changed: written (with dryRun: that would be)
    qsizetype replacements = 0;    // occurrences replaced in the changed files
    QStringList changedFiles = {}; // the changed files, in processing order
    // Nothing when the run went through FilesList; otherwise why it stopped, on which file. The
    // files before it stay written; it and the later ones are untouched. Each front end words it
    // (FileFailure::message and details are the error box's words).
    std::optional<FileFailure> failure = {};
    bool interrupted = false; // stopRequested ended the run
    // The run was to keep a journal where none can be kept (failure names its folder and why), so
    // it did not begin.
    bool journalRefused = false;
    // Files that were not replaced although the run went on: gone before their turn, held by
    // another program for longer than the wait, or reached through a link of another owner.
    QList<SkippedPath> skipped = {};
    // Files of a plan that changed since they were previewed, not written (also among skipped).
    QStringList stale = {};
    // The id of the run's journal (see UndoRun), or empty when it kept none.
    QString journal = {};
};
