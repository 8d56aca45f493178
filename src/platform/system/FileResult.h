#pragma once

#include "platform/system/SystemError.h"

#include <variant>

// How a call of the file services ended; each call says which of these it can answer.
enum class FileStatus
{
    Done,
    Missing,      // no regular file is there (any more)
    Busy,         // another program (another run among them) holds a lock on the file
    InUse,        // another program has the file open for writing or holds a record lock on it
    ForeignLink,  // the path leads through a link whose owner may not steer the run (see walkToFile)
    TooLarge,     // larger than the size asked for, so left unread
    Changed,      // the file is no longer the one that was checked, or the check failed; nothing was written
    CannotCreate, // the file may not be replaced, or no new file can be made beside it
    Failed,       // reading, writing or flushing failed
};

// What a call of the file services gives back: how it ended, what it made, and the system's reason
// when it ended CannotCreate or Failed. Nothing comes back through parameters.
template <typename Value = std::monostate> struct [[nodiscard]] FileResult
{
    FileStatus status = FileStatus::Done;
    Value value = {};
    SystemError error = {};

    bool done() const { return status == FileStatus::Done; }
};
