#pragma once

#include "platform/system/FileIdentity.h"
#include "platform/system/SystemError.h"

#include <functional>
#include <sys/stat.h>
#include <utility>

// What the Linux file services share: descriptors, the system's reasons, names as bytes.

// Closes its descriptor when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor &&other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        reset(std::exchange(other.fd, -1));
        return *this;
    }
    void reset(int replacement = -1);
    bool isOpen() const { return fd >= 0; }

    int fd = -1;
};

QString systemReason(int error);
SystemError systemError(int error);

// The exact bytes of a path (see decodeUtf8Escaped).
QByteArray nativePath(const QString &path);

FileIdentity identityOf(const struct stat &status);

// What the file system of the open descriptor fd vouches for, of what the file services rely on;
// nothing where it cannot be told.
struct FileSystemTraits
{
    // A directory entry's inode number is its file's, and the folder's regular files are on the
    // folder's device. Many FUSE file systems give every entry one placeholder number, and an
    // overlay's files come from layers on other devices.
    bool entriesNameTheirFiles = false;
    // syncfs puts what was written on the storage. Through FUSE it only hands it to the file
    // system's program, which only each file's fsync asks to keep it.
    bool syncfsReachesStorage = false;
};
FileSystemTraits fileSystemTraits(int fd);

// These retry what may succeed when tried again (an interrupted call, a short count, "try again").

// Reads size bytes from offset into data, fewer only at the end of the file: the number read, or -1
// with errno set on failure.
qint64 readAt(int fd, char *data, qint64 size, qint64 offset);

// Reads size bytes from offset 0 into bytes (shorter if the file is), a chunk at a time, telling
// progress the bytes read so far after each chunk but the last; false with errno set on failure.
bool readWhole(int fd, QByteArray &bytes, qint64 size, const std::function<void(qint64 read)> &progress = {});

// Writes all of data from offset; false with errno set on failure.
bool writeWhole(int fd, const char *data, qint64 size, qint64 offset);

// Takes the flock of kind (LOCK_SH or LOCK_EX) without waiting for its holder; false with errno set
// (EWOULDBLOCK: another holds it).
bool lockNow(int fd, int kind);

// Sets the file's size; false with errno set on failure.
bool truncateTo(int fd, qint64 size);
