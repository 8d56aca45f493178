#pragma once

#include "platform/system/FileResult.h"
#include "platform/system/PosixFile.h"

#include <QByteArray>

// Where a path leads, found one name at a time without letting the system follow any link, so that
// each link on the way is looked at: it is followed only when its owner is the user running, root,
// or the owner of what it leads to. Otherwise someone who may create a link in a folder the run
// goes through (a plain user's folder that root runs over) could steer the run onto a file that
// person may not write.
struct WalkedPath
{
    Descriptor folder; // the folder the file is in, open for reading
    QByteArray name;   // the file's name in it, not looked at when the walk took one call
    FileId file;       // what that name led to when the walk went name by name; {0, 0} otherwise
};

// Done; ForeignLink: a link on the way has another owner; Missing: nothing is there or a name
// is too deep in links; Failed: the system's reason.
//
// A path whose folders hold no link is walked in one call, and its last name is not looked at:
// the caller opens it without following a link, whatever it leads to then is the file, and a
// link there (the open fails with ELOOP) is walked to again nameByName.
FileResult<WalkedPath> walkToFile(const QByteArray &path, bool nameByName);
