/*
 * Gives the same answers as the Linux half by way of QFileInfo, QDirIterator and QFile, and goes
 * to the Windows API only for a file's identity. fileIdentity opens a path briefly to ask for it;
 * fileId, pathStatus, listFolder and FileReader::state() build on that. A FileReader holds both
 * the open QFile, which read() and readAll() use, and its path, which state() looks up again, so
 * open() has to succeed before the others are called.
 */
#include "platform/system/FileIdentity_win.h"
#include "platform/system/FileSystem.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <windows.h>

// Windows stand-ins built on Qt: no shared locks (other writers are kept out by the share mode of
// the reading handle instead), names are UTF-16 already.

namespace {

qint64 ticks(const FILETIME &time)
{
    return (qint64(time.dwHighDateTime) << 32 | time.dwLowDateTime) * 100;
}

} // namespace

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    // An access of 0 asks only for the file's attributes, and sharing everything keeps this short
    // opening from getting in the way of other programs. Without FILE_FLAG_BACKUP_SEMANTICS a
    // folder cannot be opened like this, so folders have no identity here.
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), 0,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    // Windows gives the index and the size as two 32-bit halves; a high half of 1 and a low half
    // of 5 make 4294967301. The halves are widened before the shift, which would otherwise lose
    // the high one.
    return FileIdentity{info.dwVolumeSerialNumber, quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow,
                        qint64(info.nFileSizeHigh) << 32 | info.nFileSizeLow, ticks(info.ftLastWriteTime),
                        ticks(info.ftLastWriteTime)};
}

namespace {

FileId fileId(const QString &path)
{
    const std::optional<FileIdentity> identity = fileIdentity(path);
    return identity ? identity->file() : FileId();
}

} // namespace

PathStatus pathStatus(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links, so a link to nothing is Missing.
    if (!info.exists())
        return {PathKind::Missing, {}, {}};
    if (info.isDir())
        return {PathKind::Folder, {}, {}};
    if (!info.isFile())
        return {PathKind::Other, {}, {}};
    // A file whose identity cannot be read is still a File, with an empty id.
    return {PathKind::File, fileId(path), {}, info.size()};
}

FolderEntries listFolder(const QString &folder, FolderListing listing)
{
    FolderEntries entries;
    if (!QFileInfo(folder).isReadable())
        entries.error.reason = QStringLiteral("Access is denied");
    // Hidden and System are named because the iterator leaves such entries out by default.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isDir() && listing == FolderListing::FoldersOnly)
            continue;
        (info.isDir() ? entries.folders : entries.files).append(it.fileName());
        if (info.isDir() && info.isSymbolicLink())
            entries.folderLinks.insert(it.fileName());
        // What is neither a folder nor a regular file gets an empty id, so that fileIds stays in
        // step with files.
        if (!info.isDir() && listing == FolderListing::WithFileIds)
            entries.fileIds.append(info.isFile() ? fileId(it.filePath()) : FileId());
    }
    return entries;
}

int openFileLimit()
{
    return _getmaxstdio();
}

QString realPath(const QString &path)
{
    // Empty when the path does not exist, as on Linux.
    return QFileInfo(path).canonicalFilePath();
}

struct FileReader::Private
{
    QString path;
    QFile file;
};

FileReader::FileReader() : d(std::make_unique<Private>()) {}
FileReader::~FileReader() = default;
FileReader::FileReader(FileReader &&) noexcept = default;
FileReader &FileReader::operator=(FileReader &&) noexcept = default;

FileResult<> FileReader::open(const QString &path, Lock)
{
    // Checked before opening, so that a folder or an absent file comes back as Missing and not as
    // a failure with a message.
    if (pathStatus(path).kind != PathKind::File)
        return {FileStatus::Missing};
    d->path = path;
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::ReadOnly))
        return {FileStatus::Failed, {}, {d->file.errorString()}};
    return {};
}

FileResult<qint64> FileReader::read(char *data, qint64 size, qint64 offset) const
{
    // This moves the one position the QFile has, although the method is const, so two threads must
    // not read through the same reader at once.
    if (!d->file.seek(offset))
        return {FileStatus::Failed, 0, {d->file.errorString()}};
    qint64 total = 0;
    // One read may bring less than was asked for, and 0 means the end of the file. Asking for 100
    // bytes where 30 are left gives 30, then 0, and the result is Done with 30.
    while (total < size) {
        const qint64 got = d->file.read(data + total, size - total);
        if (got < 0)
            return {FileStatus::Failed, 0, {d->file.errorString()}};
        if (got == 0)
            break;
        total += got;
    }
    return {FileStatus::Done, total};
}

FileResult<FileIdentity> FileReader::state() const
{
    // Looked up by name again, so this describes whatever the path leads to now.
    const std::optional<FileIdentity> identity = fileIdentity(d->path);
    if (!identity)
        return {FileStatus::Missing};
    return {FileStatus::Done, *identity};
}

FileResult<FileContent> FileReader::readAll(QByteArray buffer, const ReadRequest &request) const
{
    const FileResult<FileIdentity> now = state();
    if (!now.done())
        return {now.status, {std::move(buffer), {}}, now.error};
    if (request.sizeLimit >= 0 && now.value.size > request.sizeLimit)
        return {FileStatus::TooLarge, {std::move(buffer), {}}};
    // An earlier read() may have left the position anywhere in the file.
    if (!d->file.seek(0))
        return {FileStatus::Failed, {std::move(buffer), {}}, {d->file.errorString()}};
    buffer = d->file.readAll();
    // QFile::readAll has no failing return value, so error() is what tells a failed read from an
    // empty file.
    if (d->file.error() != QFileDevice::NoError)
        return {FileStatus::Failed, {std::move(buffer), {}}, {d->file.errorString()}};
    return {FileStatus::Done, {std::move(buffer), now.value}};
}
