/*
 * Tells what a path is, lists folders and reads files through one open descriptor. pathStatus and
 * listFolder start from a path and keep nothing between calls; a FileReader keeps the descriptor
 * that open() gives it, and read(), state() and readAll() work on that one, so open() has to
 * succeed first. readAll() goes through state() to learn the size and to turn away what is not a
 * regular file. Errors travel back as values made from errno.
 */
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
    // stat follows links, so a link to a file counts as that file and a link to nothing as
    // Missing. ENOTDIR means missing too: when "a" is a file, there can be no "a/b".
    if (::stat(nativePath(path).constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {PathKind::Missing, {}, {}};
        return {PathKind::Failed, {}, systemError(errno)};
    }
    if (S_ISREG(status.st_mode))
        return {PathKind::File, identityOf(status).file(), {}, qint64(status.st_size)};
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
    // Where the file system vouches for its entries, a regular file's inode is in its entry and its
    // device is the folder's: no question per file.
    const bool withIds = listing == FolderListing::WithFileIds;
    const bool entriesTrusted = withIds && fileSystemTraits(folderFd).entriesNameTheirFiles;
    struct stat folderStatus;
    if (entriesTrusted && ::fstat(folderFd, &folderStatus) != 0) {
        entries.error = systemError(errno);
        ::closedir(directory);
        return entries;
    }
    for (;;) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end,
        // so only a zero set beforehand tells the two apart. Names read before an error stay in
        // the result.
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
        // Links and entries of unknown type go on, because only the fstatat below can tell whether
        // they are folders.
        if (listing == FolderListing::FoldersOnly && !isFolder && !isLink && entry->d_type != DT_UNKNOWN)
            continue;
        FileId id;
        const bool askedFile = withIds && entry->d_type == DT_REG && !entriesTrusted;
        if (entriesTrusted && entry->d_type == DT_REG)
            id = {quint64(folderStatus.st_dev), quint64(entry->d_ino)};
        struct stat status;
        // Flags of 0 make fstatat follow a link, so a link to a folder is listed among the
        // folders. Where the call fails, as for a link to nothing, isFolder stays false and the id
        // stays empty.
        if ((isLink || askedFile || entry->d_type == DT_UNKNOWN) &&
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
        } else if (listing != FolderListing::FoldersOnly) {
            entries.files.append(text);
            // Appended even when empty, so that fileIds and files keep the same order and length.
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
    // An unlimited setting (RLIM_INFINITY) is far above INT_MAX and would not survive the cast to
    // int.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur > rlim_t(INT_MAX))
        return INT_MAX;
    return int(limit.rlim_cur);
}

QString realPath(const QString &path)
{
    // Given no buffer, realpath allocates the result itself, hence the free below.
    char *resolved = ::realpath(nativePath(path).constData(), nullptr);
    if (!resolved)
        return {};
    const QString real = decodeUtf8Escaped(resolved);
    std::free(resolved);
    return real;
}

namespace {

// The value is what the result carries beside the error, such as the buffer readAll gives back.
template <typename Value> FileResult<Value> failed(int code, Value value)
{
    return {FileStatus::Failed, std::move(value), systemError(code)};
}

} // namespace

struct FileReader::Private
{
    Descriptor file;
};

FileReader::FileReader() : d(std::make_unique<Private>()) {}
FileReader::~FileReader() = default;
FileReader::FileReader(FileReader &&) noexcept = default;
FileReader &FileReader::operator=(FileReader &&) noexcept = default;

FileResult<> FileReader::open(const QString &path, Lock lock)
{
    // Non-blocking, so that opening a pipe found where a file was does not wait for a writer.
    d->file.reset(::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!d->file.isOpen()) {
        // Saved first, since pathStatus makes a system call of its own that can overwrite errno.
        const int code = errno;
        if (pathStatus(path).kind != PathKind::File)
            return {FileStatus::Missing};
        return failed(code, std::monostate());
    }
    if (lock == Lock::Shared && !lockNow(d->file.fd, LOCK_SH)) {
        if (errno == EWOULDBLOCK)
            return {FileStatus::Busy};
        return failed(errno, std::monostate());
    }
    return {};
}

FileResult<qint64> FileReader::read(char *data, qint64 size, qint64 offset) const
{
    const qint64 got = readAt(d->file.fd, data, size, offset);
    if (got < 0)
        return failed(errno, qint64(0));
    return {FileStatus::Done, got};
}

FileResult<FileIdentity> FileReader::state() const
{
    struct stat status;
    // Asked of the descriptor, not of the path, so the answer is about the file that was opened
    // even if another has taken its name since. Pipes and folders can be opened for reading too;
    // the next check sorts them out.
    if (::fstat(d->file.fd, &status) != 0)
        return failed(errno, FileIdentity());
    if (!S_ISREG(status.st_mode))
        return {FileStatus::Missing};
    return {FileStatus::Done, identityOf(status)};
}

FileResult<FileContent> FileReader::readAll(QByteArray buffer, const ReadRequest &request) const
{
    const FileResult<FileIdentity> now = state();
    if (!now.done())
        return {now.status, {std::move(buffer), {}}, now.error};
    // A negative limit means none, and a file exactly at the limit is read: with a limit of 100,
    // 100 bytes pass and 101 are TooLarge.
    if (request.sizeLimit >= 0 && now.value.size > request.sizeLimit)
        return {FileStatus::TooLarge, {std::move(buffer), {}}};
    if (!readWhole(d->file.fd, buffer, now.value.size, request.progress))
        return failed(errno, FileContent{std::move(buffer), {}});
    return {FileStatus::Done, {std::move(buffer), now.value}};
}
