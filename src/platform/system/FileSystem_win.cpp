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

bool fileIdentity(const QString &path, FileIdentity &identity)
{
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), 0,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (known)
        identity = {info.dwVolumeSerialNumber, quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow,
                    qint64(info.nFileSizeHigh) << 32 | info.nFileSizeLow, ticks(info.ftLastWriteTime),
                    ticks(info.ftLastWriteTime)};
    return known;
}

namespace {

FileId fileId(const QString &path)
{
    FileIdentity identity;
    return fileIdentity(path, identity) ? identity.file() : FileId();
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
    return {PathKind::File, fileId(path), {}};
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

ReadStatus readFile(const QString &path, QByteArray &bytes, FileIdentity &identity, SystemError &error,
                    ReadRequest request)
{
    if (pathStatus(path).kind != PathKind::File || !fileIdentity(path, identity))
        return ReadStatus::Missing;
    if (request.sizeLimit >= 0 && identity.size > request.sizeLimit)
        return ReadStatus::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = {file.errorString()};
        return ReadStatus::Failed;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = {file.errorString()};
        return ReadStatus::Failed;
    }
    return ReadStatus::Read;
}

ReadStatus readFileContent(const QString &path, QByteArray &bytes, SystemError &error, ReadRequest request)
{
    FileIdentity identity;
    return readFile(path, bytes, identity, error, request);
}
