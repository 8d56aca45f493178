#pragma once

#include <QtGlobal>
#include <utility>

// One file, whatever its name (device and inode on Linux); {0, 0} when not known.
using FileId = std::pair<quint64, quint64>;

// One state of one file: equal identities are the same file, unchanged as far as the system shows
// (size, modification and change times to the nanosecond).
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileIdentity &) const = default;
    FileId file() const { return {device, inode}; }
};
