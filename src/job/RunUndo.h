#pragma once

#include "job/FileFailure.h"
#include "job/JournalFormat.h"
#include "job/JournalSettings.h"
#include "job/ReplaceOptions.h"

#include <QList>
#include <QStringList>
#include <optional>

// Taking a replacing run back from its journal (see RunJournal), and the list of runs that can be.
// Both block and show nothing: a window calls them on a worker thread and words the result.
//
//   const UndoResult undone = UndoRun(UserJournal(), {.run = id});
//   if (undone.failure) ... undone.changed: left alone ...

// A run in the journal.
struct JournalRun
{
    QString id;
    RunFacts facts = {};
    // The files it changed and the occurrences replaced in them; for a run that was cut off (a
    // crash, a kill) those kept for undo, some of which may not have been changed yet.
    RunOutcome outcome = {};
    bool cutOff = false;
    // Every file settled by an undo: restored, found original, gone, or left by rule (changed since
    // the run), which makes it partly undone; --force still restores those.
    bool undone = false;
    qsizetype leftByRule = 0;
    // An undo that could not settle every file (a failure, a file held by another program) counts
    // those still to restore; a later undo takes them.
    qsizetype toRestore = 0;
    // Why its record of the run or its marks cannot be read, or its journal format is not known;
    // such a run is refused whole.
    QString damage = {};
    QString folder = {}; // its folder's name in the journal
};

// The runs kept, oldest first; a journal that is not there has none. Failed when its folder cannot
// be listed.
FileResult<QList<JournalRun>> JournalRuns(const JournalSettings &settings);

struct UndoRequest
{
    QString run = {};   // an id, or the newest run not undone when empty
    bool force = false; // restore the files changed since the run too
    bool sync = true;   // the restored files on disk before it returns
    // As a run's (see ReplaceOptions).
    std::function<bool()> stopRequested = {};
    InUseWait inUse = {};
    std::function<void(const QString &path)> waiting = {};
};

// Each file the run replaced is put back by a run of its own (see ReplaceRun: the same locks,
// identity checks, waits for other programs, flushes before each batch's swaps and retries; its
// owner, mode, extended attributes and links kept) when it still holds what the run wrote. One
// that holds its original already (the run was cut off before its swap) needs nothing. One
// changed since is left alone, unless force; one gone since is never made again. A file whose
// journal entry or original cannot be read or is damaged is named in failed, and the others are
// restored; a call that fails ends the undo as it ends a run (failure), the files after it left as
// they are; one another program holds past the wait is named in held. The run is marked undone
// only when every file is settled, so that a later undo can take the rest. failure is also what
// refused the whole undo: the run's record or folder unreadable; or its mark or a flush failed.
struct UndoResult
{
    enum class Outcome
    {
        Done,
        NoRun,         // nothing in the journal to undo
        UnknownRun,    // no run has the id asked for
        AlreadyUndone, // the run asked for was undone before
    };
    Outcome outcome = Outcome::Done;
    JournalRun run = {};
    QStringList restored = {}; // given their original content back
    QStringList original = {}; // held it already
    QStringList changed = {};  // changed since the run: left alone, or with force restored too
    QStringList gone = {};
    QList<FileFailure> failed = {};
    QList<SkippedPath> held = {}; // by another program past the wait, or reached through a foreign link
    std::optional<FileFailure> failure = {};
    bool interrupted = false; // stopRequested ended it

    // Every file restored, found original or gone, or (with force) restored though changed.
    bool settled() const { return failed.isEmpty() && held.isEmpty() && !failure && !interrupted; }
};

UndoResult UndoRun(const JournalSettings &settings, const UndoRequest &request);
