#include "platform/system/FileSystem.h"

#include "platform/system/PosixFile.h"
#include "platform/system/TextCodec.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

// Plain system calls: the job reads and checks tens of thousands of files per run.

PathStatus pathStatus(const QString &path)
{
    struct stat status;
    if (::stat(nativePath(path).constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {PathKind::Missing, {}, {}};
        return {PathKind::Failed, {}, systemError(errno)};
    }
    if (S_ISREG(status.st_mode))
        return {PathKind::File, identityOf(status).file(), {}};
    return {S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::Other, {}, {}};
}

FolderEntries listFolder(const QString &folder, FolderListing listing)
{
    FolderEntries entries;
    DIR *directory = ::opendir(nativePath(folder).constData());
    if (!directory) {
        entries.error = systemError(errno);
        return entries;
    }
    const int folderFd = ::dirfd(directory);
    // A regular file's inode is in its entry and its device is the folder's: no question per file.
    struct stat folderStatus;
    if (listing == FolderListing::WithFileIds && ::fstat(folderFd, &folderStatus) != 0) {
        entries.error = systemError(errno);
        ::closedir(directory);
        return entries;
    }
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(directory);
        if (!entry) {
            if (errno != 0)
                entries.error = systemError(errno);
            break;
        }
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        const bool isLink = entry->d_type == DT_LNK;
        if (listing == FolderListing::FoldersOnly && !isFolder && !isLink && entry->d_type != DT_UNKNOWN)
            continue;
        FileId id;
        if (listing == FolderListing::WithFileIds && entry->d_type == DT_REG)
            id = {quint64(folderStatus.st_dev), quint64(entry->d_ino)};
        struct stat status;
        if ((isLink || entry->d_type == DT_UNKNOWN) && ::fstatat(folderFd, entry->d_name, &status, 0) == 0) {
            isFolder = S_ISDIR(status.st_mode);
            if (S_ISREG(status.st_mode))
                id = identityOf(status).file();
        }
        const QString text = decodeUtf8Escaped(name);
        if (isFolder) {
            entries.folders.append(text);
            if (isLink)
                entries.folderLinks.insert(text);
        } else if (listing != FolderListing::FoldersOnly) {
            entries.files.append(text);
            if (listing == FolderListing::WithFileIds)
                entries.fileIds.append(id);
        }
    }
    ::closedir(directory);
    return entries;
}

int openFileLimit()
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur > rlim_t(INT_MAX))
        return INT_MAX;
    return int(limit.rlim_cur);
}

QString realPath(const QString &path)
{
    char *resolved = ::realpath(nativePath(path).constData(), nullptr);
    if (!resolved)
        return {};
    const QString real = decodeUtf8Escaped(resolved);
    std::free(resolved);
    return real;
}

namespace {

// The file path leads to, open for reading under a shared lock (Read), or why not.
ReadStatus openLocked(const QString &path, Descriptor &file, SystemError &error, bool wait)
{
    // Non-blocking, so that opening a pipe found where a file was does not wait for a writer.
    file.reset(::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.isOpen()) {
        const int code = errno;
        if (pathStatus(path).kind != PathKind::File)
            return ReadStatus::Missing;
        error = systemError(code);
        return ReadStatus::Failed;
    }
    if (::flock(file.fd, LOCK_SH | (wait ? 0 : LOCK_NB)) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR)
            return ReadStatus::Busy;
        error = systemError(errno);
        return ReadStatus::Failed;
    }
    return ReadStatus::Read;
}

// Reads the whole open file after asking for its state (Read), or says why not.
ReadStatus readWithState(int fd, QByteArray &bytes, struct stat &status, SystemError &error, qint64 sizeLimit)
{
    if (::fstat(fd, &status) != 0) {
        error = systemError(errno);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(status.st_mode))
        return ReadStatus::Missing;
    if (sizeLimit >= 0 && status.st_size > sizeLimit)
        return ReadStatus::TooLarge;
    // The size the file had; bytes written to it meanwhile are not waited for (they change its
    // identity, which is checked before anything is written).
    if (!readWhole(fd, bytes, status.st_size)) {
        error = systemError(errno);
        return ReadStatus::Failed;
    }
    return ReadStatus::Read;
}

} // namespace

ReadStatus readFile(const QString &path, QByteArray &bytes, FileIdentity &identity, SystemError &error,
                    ReadRequest request)
{
    Descriptor file;
    ReadStatus status = openLocked(path, file, error, request.wait);
    if (status != ReadStatus::Read)
        return status;
    // The state under the lock: a run that replaced the file meanwhile is done with it.
    struct stat state;
    status = readWithState(file.fd, bytes, state, error, request.sizeLimit);
    if (status == ReadStatus::Read)
        identity = identityOf(state);
    return status;
}

ReadStatus readFileContent(const QString &path, QByteArray &bytes, SystemError &error, ReadRequest request)
{
    Descriptor file;
    const ReadStatus status = openLocked(path, file, error, request.wait);
    if (status != ReadStatus::Read)
        return status;
    // Most files fit the buffer kept from the file before and take a single read. Only a file that
    // fills it, or gives nothing, is asked for its state: its size, and whether it is a regular
    // file at all (a folder or device put in a listed file's place).
    bytes.resize(qMax(bytes.capacity(), qsizetype(256) << 10));
    ssize_t got;
    do
        got = ::pread(file.fd, bytes.data(), size_t(bytes.size()), 0);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        if (errno == EISDIR || errno == EAGAIN)
            return ReadStatus::Missing;
        error = systemError(errno);
        return ReadStatus::Failed;
    }
    if (got > 0 && got < bytes.size()) {
        bytes.truncate(got);
        return ReadStatus::Read;
    }
    struct stat state;
    return readWithState(file.fd, bytes, state, error, request.sizeLimit);
}
