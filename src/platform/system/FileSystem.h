#pragma once

#include "platform/system/FileIdentity.h"
#include "platform/system/FileResult.h"
#include "platform/system/SystemError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

// The file-system services of the replacement job. Paths are text; on Linux the services turn them
// back into the exact bytes of the names (see programArguments), so every name round-trips.

// What a path leads to, links followed. Missing: nothing is there (a broken link included);
// Failed: the system cannot tell (error says why, for example a folder on the way that may not be
// searched, or a path too long).
enum class PathKind
{
    File,   // a regular file
    Folder, // a folder
    Other,  // a pipe, socket or device
    Missing,
    Failed
};
struct PathStatus
{
    PathKind kind = PathKind::Missing;
    FileId file; // File: which file it is
    SystemError error;
    qint64 size = 0; // File: its size in bytes
};
PathStatus pathStatus(const QString &path);

// Names of the entries directly in folder, in the order the listing yields them (not sorted),
// hidden and system entries included. A folder that cannot be listed gives none, and error says
// why (its reason is empty when the folder was listed). WithFileIds also tells which file each of
// files is; FoldersOnly leaves files out.
enum class FolderListing
{
    Names,
    WithFileIds,
    FoldersOnly
};
struct FolderEntries
{
    QStringList files;         // every entry that is not a folder
    QStringList folders;       // every folder entry except "." and "..", links to folders included
    QSet<QString> folderLinks; // those of folders that are links
    QList<FileId> fileIds;     // WithFileIds: for each of files, the regular file it is, else {0, 0}
    SystemError error;
};
FolderEntries listFolder(const QString &folder, FolderListing listing = FolderListing::Names);

// The path with every link resolved, for telling whether two folder paths are the same folder;
// empty when it cannot be resolved.
QString realPath(const QString &path);

// How many files the process may hold open at once.
int openFileLimit();

// A file's bytes and its state when the reading began.
struct FileContent
{
    QByteArray bytes;
    FileIdentity identity;
};

// sizeLimit: a file larger than this many bytes (when >= 0) is left unread (TooLarge). progress:
// told, on the reading thread, how many bytes of a large file have been read so far, several times
// while more is to come (where the platform reads in pieces).
struct ReadRequest
{
    qint64 sizeLimit = -1;
    std::function<void(qint64 read)> progress = {};
};

// A regular file (links followed) open for reading under a shared lock, which a run that replaces
// the file holds exclusively: for reading a file a piece at a time, and whole only when it is worth it.
class FileReader
{
public:
    FileReader();
    ~FileReader();
    FileReader(FileReader &&) noexcept;
    FileReader &operator=(FileReader &&) noexcept;

    // Done; Missing: no regular file is there (any more); Failed: it is there but cannot be opened;
    // Busy: another program (a run replacing it) holds an exclusive lock on it, which is never
    // waited for. Unlocked: no lock is taken, so that a run replacing the file never waits for this
    // reader (and the reader may see a copy in place half-written).
    enum class Lock
    {
        Shared,
        Unlocked
    };
    FileResult<> open(const QString &path, Lock lock = Lock::Shared);

    // Reads up to size bytes from offset into data, fewer only at the end of the file: how many.
    // Failed when reading failed or what was opened gives no bytes the way a file does (check
    // state() then: a folder or device may have been put in a listed file's place).
    FileResult<qint64> read(char *data, qint64 size, qint64 offset) const;

    // The file's state now: Done; Missing: what was opened is no regular file; Failed.
    FileResult<FileIdentity> state() const;

    // The whole file, read after asking for its state (the size it had then; bytes written meanwhile
    // are not waited for, they change its identity): Done, Missing, Failed, or TooLarge (see
    // ReadRequest). buffer is memory to read into, kept by the caller from file to file; it comes
    // back in the result's bytes whatever the status.
    FileResult<FileContent> readAll(QByteArray buffer, const ReadRequest &request = {}) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Opens the file and reads it whole (see FileReader).
FileResult<FileContent> readFile(const QString &path, ReadRequest request = {}, QByteArray buffer = {});
