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
    if (!info.exists())
        return {PathKind::Missing, {}, {}};
    if (info.isDir())
        return {PathKind::Folder, {}, {}};
    if (!info.isFile())
        return {PathKind::Other, {}, {}};
    return {PathKind::File, fileId(path), {}, info.size()};
}

FolderEntries listFolder(const QString &folder, FolderListing listing)
{
    FolderEntries entries;
    if (!QFileInfo(folder).isReadable())
        entries.error.reason = QStringLiteral("Access is denied");
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isDir() && listing == FolderListing::FoldersOnly)
            continue;
        (info.isDir() ? entries.folders : entries.files).append(it.fileName());
        if (info.isDir() && info.isSymbolicLink())
            entries.folderLinks.insert(it.fileName());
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
    return QFileInfo(path).canonicalFilePath();
}

FileResult<FileContent> readFile(const QString &path, ReadRequest request, QByteArray buffer)
{
    const std::optional<FileIdentity> identity =
        pathStatus(path).kind == PathKind::File ? fileIdentity(path) : std::nullopt;
    if (!identity)
        return {FileStatus::Missing, {std::move(buffer), {}}};
    if (request.sizeLimit >= 0 && identity->size > request.sizeLimit)
        return {FileStatus::TooLarge, {std::move(buffer), {}}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileStatus::Failed, {std::move(buffer), {}}, {file.errorString()}};
    buffer = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileStatus::Failed, {std::move(buffer), {}}, {file.errorString()}};
    return {FileStatus::Done, {std::move(buffer), *identity}};
}

FileResult<QByteArray> readFileContent(const QString &path, ReadRequest request, QByteArray buffer)
{
    FileResult<FileContent> read = readFile(path, request, std::move(buffer));
    return {read.status, std::move(read.value.bytes), read.error};
}
