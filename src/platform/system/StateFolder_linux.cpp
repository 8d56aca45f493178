/*
 * Keeps private state files by working relative to an open folder descriptor, so the calls stay
 * with that folder even if its path is renamed. A successful open, or folder on an opened parent,
 * supplies the descriptor that the other methods need. A Writer from create has a descriptor and
 * offset of its own. System errors become a FileResult right after the failing call, before
 * cleanup can change errno.
 */
#include "platform/system/StateFolder.h"

#include "platform/system/PosixFile.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tells an absent entry (ENOENT) from other errors, so that callers such as removeFolder can
// accept absence.
FileResult<> failure(int error)
{
    return {error == ENOENT ? FileStatus::Missing : FileStatus::Failed, {}, systemError(error)};
}

int openFolder(int at, const QByteArray &name)
{
    // With O_NOFOLLOW a link called name makes the call fail; O_CLOEXEC keeps the descriptor from
    // programs started later.
    return ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

struct StateFolder::State
{
    Descriptor fd;
    QString path;
};

StateFolder::StateFolder() : d(std::make_unique<State>()) {}
StateFolder::~StateFolder() = default;
// Moving leaves the source without a State, so it may then only be opened, assigned to or
// destroyed.
StateFolder::StateFolder(StateFolder &&) noexcept = default;
StateFolder &StateFolder::operator=(StateFolder &&) noexcept = default;

FileResult<> StateFolder::open(const QString &path, bool create)
{
    // A new State closes the folder held before, even if this open fails.
    d = std::make_unique<State>();
    d->path = path;
    const QByteArray native = nativePath(path);
    // Parents the user already has are taken as they are (links among them followed, as for any
    // path the user gives); only the folders made here are private.
    d->fd.reset(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Only a missing path is worth making; any other error, such as a refused permission, is
    // returned as it is.
    if (d->fd.isOpen() || errno != ENOENT || !create)
        return d->fd.isOpen() ? FileResult<>{} : failure(errno);
    const qsizetype slash = native.lastIndexOf('/');
    // Makes the parents first, from the top down: for "/a/b" the inner call makes "/a", whose
    // slash at 0 ends the recursion. The slash is looked up again in path because byte and
    // character positions differ when a name is not ASCII.
    if (slash > 0) {
        StateFolder parent;
        if (FileResult<> made = parent.open(path.left(path.lastIndexOf(u'/')), true); !made.done())
            return made;
    }
    // EEXIST means someone else made it since the first open; the open below decides whether it is
    // usable.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return failure(errno);
    d->fd.reset(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return d->fd.isOpen() ? FileResult<>{} : failure(errno);
}

FileResult<> StateFolder::writable() const
{
    // Adding an entry takes both write and search permission. AT_EACCESS checks the effective
    // user, as file calls do, instead of the real one.
    return ::faccessat(d->fd.fd, ".", W_OK | X_OK, AT_EACCESS) == 0 ? FileResult<>{} : failure(errno);
}

FileResult<StateFolder> StateFolder::folder(const QString &name, bool create) const
{
    const QByteArray native = nativePath(name);
    FileResult<StateFolder> result;
    result.value.d->path = d->path + u'/' + name;
    // Remembers whether this call made the folder, so that a failure below never removes one that
    // was already there.
    const bool made = create && ::mkdirat(d->fd.fd, native.constData(), 0700) == 0;
    if (create && !made && errno != EEXIST) {
        const FileResult<> failed = failure(errno);
        return {failed.status, {}, failed.error};
    }
    result.value.d->fd.reset(openFolder(d->fd.fd, native));
    if (!result.value.d->fd.isOpen()) {
        // Taken before unlinkat, which may overwrite errno.
        const FileResult<> failed = failure(errno);
        if (made) // nothing is left of a folder that could not be used
            (void)::unlinkat(d->fd.fd, native.constData(), AT_REMOVEDIR);
        return {failed.status, {}, failed.error};
    }
    return result;
}

const QString &StateFolder::path() const
{
    return d->path;
}

FileResult<StateFolder::Listing> StateFolder::list() const
{
    // Opens the folder afresh because closedir closes the descriptor it was given, and a duplicate
    // would share its read position, so a second listing would start where the first ended.
    const int listing = ::openat(d->fd.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        const int error = errno;
        if (listing >= 0)
            ::close(listing);
        return {FileStatus::Failed, {}, systemError(error)};
    }
    // Whatever is not a folder, a link included, is listed as a file.
    Listing found;
    int error = 0;
    for (;;) {
        // readdir returns null both at the end and on failure; errno tells them apart only if
        // cleared before each call.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        const QByteArray name(entry->d_name);
        struct stat status;
        if (name == "." || name == "..")
            continue;
        // One gone since it was listed is no longer there; one that cannot be asked is not left out.
        if (::fstatat(d->fd.fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            error = errno;
            break;
        }
        (S_ISDIR(status.st_mode) ? found.folders : found.files).append(QString::fromUtf8(name));
    }
    ::closedir(dir);
    // A listing cut short is not handed out, so callers never take part of the names for all of
    // them.
    if (error != 0)
        return {FileStatus::Failed, {}, systemError(error)};
    std::sort(found.files.begin(), found.files.end());
    std::sort(found.folders.begin(), found.folders.end());
    return {FileStatus::Done, found};
}

FileResult<QStringList> StateFolder::names(bool folders) const
{
    FileResult<Listing> listed = list();
    return {listed.status, std::move(folders ? listed.value.folders : listed.value.files), listed.error};
}

// Counts the files directly in the folder, not those in its subfolders; a failed listing gives 0,
// and a file that cannot be asked adds nothing.
qint64 StateFolder::diskBytes() const
{
    qint64 total = 0;
    for (const QString &name : names(false).value) {
        struct stat status;
        // st_blocks counts units of 512 bytes whatever the file system's block size: 8 units are
        // 4096 bytes.
        if (::fstatat(d->fd.fd, nativePath(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            total += qint64(status.st_blocks) * 512;
    }
    return total;
}

StateFolder::Writer::~Writer()
{
    // The temporary Descriptor takes the number over and closes it; -1 closes nothing.
    Descriptor closing(fd);
}

StateFolder::Writer::Writer(Writer &&other) noexcept
    : fd(std::exchange(other.fd, -1)), size(std::exchange(other.size, 0))
{
}

StateFolder::Writer &StateFolder::Writer::operator=(Writer &&other) noexcept
{
    // The inner exchange takes the other's descriptor, the outer one hands the old one to closing,
    // which closes it on return.
    Descriptor closing(std::exchange(fd, std::exchange(other.fd, -1)));
    size = std::exchange(other.size, 0);
    return *this;
}

FileResult<> StateFolder::Writer::append(QByteArrayView bytes)
{
    // size is also the offset of the next piece: after 5 bytes, 3 more go to offset 5 and size
    // becomes 8. A failed write leaves size alone, so another append starts at the same offset.
    if (!writeWhole(fd, bytes.data(), bytes.size(), size))
        return failure(errno);
    size += bytes.size();
    return {};
}

FileResult<StateFolder::Writer> StateFolder::create(const QString &name) const
{
    // Existing content is dropped at once; a link of that name fails the call instead of having
    // its target emptied.
    const int fd = ::openat(d->fd.fd, nativePath(name).constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    // ENOENT counts as Failed here, since a file about to be made cannot be Missing.
    if (fd < 0)
        return {FileStatus::Failed, {}, systemError(errno)};
    FileResult<Writer> made;
    made.value.fd = fd;
    return made;
}

FileResult<QByteArray> StateFolder::read(const QString &name) const
{
    const Descriptor file(
        ::openat(d->fd.fd, nativePath(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status;
    QByteArray bytes;
    // The size comes from the opened file, not from its name, so a file replaced meanwhile cannot
    // mix the two. The tests stop at the first failure, which leaves errno as that call set it.
    if (!file.isOpen() || ::fstat(file.fd, &status) != 0 || !readWhole(file.fd, bytes, status.st_size)) {
        const FileResult<> failed = failure(errno);
        return {failed.status, {}, failed.error};
    }
    return {FileStatus::Done, bytes};
}

bool StateFolder::contains(const QString &name) const
{
    struct stat status;
    // A link counts as present even when its target is gone; any error counts as absent.
    return ::fstatat(d->fd.fd, nativePath(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

FileResult<> StateFolder::remove(const QString &name) const
{
    if (::unlinkat(d->fd.fd, nativePath(name).constData(), 0) != 0 && errno != ENOENT)
        return failure(errno);
    return {};
}

FileResult<> StateFolder::removeFolder(const QString &name) const
{
    // Files go first because AT_REMOVEDIR takes only an empty folder. A subfolder therefore makes
    // the last step fail, with the files already removed; an error midway leaves the remaining
    // files in place.
    FileResult<StateFolder> inside = folder(name, false);
    if (inside.status == FileStatus::Missing)
        return {};
    if (!inside.done())
        return {inside.status, {}, inside.error};
    const FileResult<QStringList> files = inside.value.names(false);
    if (!files.done())
        return {files.status, {}, files.error};
    for (const QString &file : files.value) {
        if (FileResult<> removed = inside.value.remove(file); !removed.done())
            return removed;
    }
    if (::unlinkat(d->fd.fd, nativePath(name).constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        return failure(errno);
    return {};
}
