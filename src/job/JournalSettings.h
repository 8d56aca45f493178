#pragma once

#include <QString>

// Where the undo journal of replacing runs is kept, and how much of it.
struct JournalSettings
{
    QString folder;                     // one folder per run inside
    int keepRuns = 20;                  // the newest runs kept, the one being made included
    qint64 keepBytes = qint64(1) << 30; // the older runs together; a run is kept whole, however large
};

// The user's: in $XDG_STATE_HOME/quorvel (~/.local/state/quorvel), with the limits of the [journal]
// group of $XDG_CONFIG_HOME/quorvel/quorvel.conf (~/.config/quorvel/quorvel.conf):
//   [journal]
//   runs=20
//   megabytes=1024
// so that the window and the command line keep one journal alike. A value that is not a positive
// number keeps its default.
JournalSettings UserJournal();
