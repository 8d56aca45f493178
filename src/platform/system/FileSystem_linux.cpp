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
        const bool withId = listing == FolderListing::WithFileIds && entry->d_type == DT_REG;
        FileId id;
        struct stat status;
        if ((isLink || withId || entry->d_type == DT_UNKNOWN) &&
            ::fstatat(folderFd, entry->d_name, &status, 0) == 0) {
            isFolder = S_ISDIR(status.st_mode);
            if (S_ISREG(status.st_mode))
                id = identityOf(status).file();
        }
        const QString text = decodeUtf8Escaped(name);
        if (isFolder) {
            entries.folders.append(text);
            if (isLink)
                entries.folderLinks.insert(text);
        } else {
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

ReadStatus readFile(const QString &path, QByteArray &bytes, FileIdentity &identity, QString &reason,
                    ReadRequest request)
{
    // Non-blocking, so that opening a pipe found where a file was does not wait for a writer.
    Descriptor file(::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.isOpen()) {
        const int error = errno;
        if (pathStatus(path).kind != PathKind::File)
            return ReadStatus::Missing;
        reason = systemReason(error);
        return ReadStatus::Failed;
    }
    if (::flock(file.fd, LOCK_SH | (request.wait ? 0 : LOCK_NB)) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR)
            return ReadStatus::Busy;
        reason = systemReason(errno);
        return ReadStatus::Failed;
    }
    // The state under the lock: a run that replaced the file meanwhile is done with it.
    struct stat status;
    if (::fstat(file.fd, &status) != 0) {
        reason = systemReason(errno);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(status.st_mode))
        return ReadStatus::Missing;
    if (request.sizeLimit >= 0 && status.st_size > request.sizeLimit)
        return ReadStatus::TooLarge;
    identity = identityOf(status);
    // The size the file had; bytes written to it meanwhile are not waited for (they change its
    // identity, which is checked before anything is written).
    if (!readWhole(file.fd, bytes, status.st_size)) {
        reason = systemReason(errno);
        return ReadStatus::Failed;
    }
    return ReadStatus::Read;
}
