#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The file-system services of the replacement job.

// A regular file exists at path (links followed). Folders, devices, pipes and broken links do not
// count, so reading an existing file never blocks.
bool fileExists(const QString &path);

// A folder exists at path (links followed).
bool folderExists(const QString &path);

// Names of the entries directly in folder, in the order the listing yields them (not sorted),
// hidden and system entries included. A folder that cannot be listed gives none.
struct FolderEntries
{
    QStringList files;   // every entry that is not a folder
    QStringList folders; // every folder entry except "." and "..", links to folders included
};
FolderEntries listFolder(const QString &folder);

// The path with every link resolved, for telling whether two folder paths are the same folder.
QString realPath(const QString &path);

// Reads a whole regular file (links followed). Missing: no regular file is there (any more);
// Failed: it is there but cannot be read, reason says why; TooLarge: it is larger than sizeLimit
// bytes (when sizeLimit >= 0) and was left unread.
enum class ReadStatus
{
    Read,
    Missing,
    Failed,
    TooLarge
};
ReadStatus readFile(const QString &path, QByteArray &bytes, QString &reason, qint64 sizeLimit = -1);

// Replaces a file's content safely: the new bytes go to a temporary file beside the real target
// (links followed), which then takes the target's place with its permissions. A failure leaves the
// old file whole. A file the user may not write is not replaced. The owner is kept where the system
// allows it.
enum class WriteStatus
{
    Written,
    CannotCreate,
    WriteFailed
};
struct WriteResult
{
    WriteStatus status = WriteStatus::Written;
    QString reason; // the system's reason when the file cannot be created
};
WriteResult writeFileSafely(const QString &path, QByteArrayView bytes);
