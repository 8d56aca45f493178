#pragma once

#include "platform/system/FileSystem.h"

#include <QList>
#include <functional>
#include <memory>
#include <utility>

// What a file is besides its content, as a replacement keeps it.
struct FileMetadata
{
    FileIdentity identity;
    quint32 mode = 0; // permission bits and file type
    quint32 owner = 0;
    quint32 group = 0;
    quint64 links = 0;
    QList<std::pair<QByteArray, QByteArray>> attributes; // extended attributes: name, value
};

// Replaces the content of one file so that no reader ever sees it half-written and no other
// program loses what it writes, in steps that let the job check the file between them and let
// many files share one flush to disk:
//
//   ReplaceTarget target;
//   target.open(path);               // the file the path leads to, locked against other runs
//   target.matches(identityRead);    // still the file that was read, unchanged, under its name
//   target.stage(bytes);             // the new content written completely beside it
//   disk.add(target, path);          // (FileSystemSync) and flushed to disk with disk.sync()
//   target.commit();                 // checked once more, then put in the file's place
//   disk.sync();                     // the change on disk
//
// A file with one link, in a folder that lets names be replaced (not append-only), whose owner,
// group, mode and extended attributes (access lists included) the new file can all take is
// replaced by exchanging the new file with it, checking what came out and only then removing it.
// Any other (hard links, another owner) keeps its identity: the new content, once written
// completely beside it, is copied into it. A file with no write permission bit is refused, whoever
// runs the job. Destroying the target abandons what is staged and leaves nothing behind.
//
// Another program that has the file open for writing or holds a record lock on it makes the file
// InUse. Where the system grants this user a lease on the file (the file's owner, or with
// CAP_LEASE) this covers every writer; elsewhere only record locks are seen.
class ReplaceTarget
{
public:
    ReplaceTarget();
    ~ReplaceTarget();
    ReplaceTarget(ReplaceTarget &&) noexcept;
    ReplaceTarget &operator=(ReplaceTarget &&) noexcept;

    // Done; Missing: no regular file is there; Busy: another program holds a lock on it (never
    // waited for); InUse; ForeignLink: the path leads through a link of another owner (see
    // walkToFile); CannotCreate: it may not be replaced. The file's own name is not followed again
    // afterwards, so a link put in its place is a change like any other.
    FileResult<> open(const QString &path);

    // Done when the locked file is in the state identity describes and its name still leads to it;
    // otherwise Changed, with the system's reason when the check itself failed.
    FileResult<> matches(const FileIdentity &identity) const;

    // The locked file's content and state (Done or Failed).
    FileResult<FileContent> read() const;

    // What the locked file is besides its content (Done or Failed); once new content is staged, as
    // it was in the state that content replaces.
    FileResult<FileMetadata> metadata() const;
    // The locked file's content a piece at a time (take says false to stop there), and metadata().
    FileResult<FileMetadata> readPieces(const std::function<bool(QByteArrayView piece)> &take) const;

    // Writes bytes to a new file beside the locked one (Done, CannotCreate or Failed), to replace
    // the file in the state it was last seen in: by open(), read() or a matches() that was Done.
    FileResult<> stage(QByteArrayView bytes);

    // Changed when the file no longer matches the state it was staged over (see matches), or was
    // not the file read when it was swapped out; InUse when another program opened it for writing
    // or locked it since; otherwise Done or Failed. beforeSwap is called right before the new content
    // takes the file's place (tests change the file there). The old content stays whole on every
    // failure except an error of the disk while copying into a file that is not renamed over.
    // Whatever fails, no new name is left beside it, or the failure names it.
    FileResult<> commit(const std::function<void()> &beforeSwap = {});

private:
    friend class FileSystemSync;
    struct State;
    std::unique_ptr<State> d;
};

// Whether name is one a replacement gives a file beside the one it replaces: the new content before
// it takes the file's place, or the old file just taken out of it. One left for longer than a run
// lasts holds a version of a file in the same folder (see leftBehind).
bool isReplacementName(QStringView name);

// Whether the file at path, which has a replacement name, is left from a run that ended before it
// could remove it, rather than one a run at work holds.
bool leftBehind(const QString &path);

// Flushes to disk what was written on the file systems of some replaced files: one pass over each
// file system, however many files were written there, which is what makes flushing many files
// cheap. Where such a pass does not reach the storage (FUSE), each file and folder is flushed. Staged
// contents are flushed before they are committed (so that a file put in place is never empty after a power
// cut), commits before a run says it is done.
class FileSystemSync
{
public:
    FileSystemSync();
    ~FileSystemSync();
    FileSystemSync(const FileSystemSync &) = delete;
    FileSystemSync &operator=(const FileSystemSync &) = delete;

    // Remembers the file system target, the file at path, is on; a folder whose file system cannot
    // be told is flushed on its own.
    void add(const ReplaceTarget &target, const QString &path);
    // Remembers the file system of the folder at path.
    void addFolder(const QString &path);
    // Flushes every file system remembered and forgets them: Done, or Failed with the folder of the
    // first file system that failed (of a file added with it).
    FileResult<QString> sync();

private:
    struct State;
    std::unique_ptr<State> d;
};
