#pragma once

#include "job/FileFailure.h"
#include "job/JournalFormat.h"
#include "job/JournalSettings.h"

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
    RunFacts facts;
    // The files it changed and the occurrences replaced in them; for a run that was cut off (a
    // crash, a kill) those kept for undo, some of which may not have been changed yet.
    RunOutcome outcome;
    bool cutOff = false;
    bool undone = false;
};

// The runs kept, oldest first; a journal that is not there has none. Failed when its folder cannot
// be listed.
FileResult<QList<JournalRun>> JournalRuns(const JournalSettings &settings);

struct UndoRequest
{
    QString run = {};   // an id, or the newest run not undone when empty
    bool force = false; // restore the files changed since the run too
    bool sync = true;   // the restored files on disk before it returns
};

// Each file the run replaced is put back (through ReplaceTarget, like a replacement: atomic, its
// owner, mode, extended attributes and links kept) when it still holds what the run wrote. One
// that holds its original already (the run was cut off before its swap) needs nothing. One
// changed since is left alone, unless force; one gone since is never made again. The run is
// marked undone when no changed file was left. The first file that cannot be restored ends it:
// those before stay restored.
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
    std::optional<FileFailure> failure = {};
};

UndoResult UndoRun(const JournalSettings &settings, const UndoRequest &request);
