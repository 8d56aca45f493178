#include "platform/system/FileReplace.h"

#include "platform/system/PosixFile.h"

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

// Everything happens through a descriptor of the file's folder and the file's own name in it
// (openat, fstatat, renameat), so a name that turns into a link is never followed.
//
// The new content goes to an unnamed file (O_TMPFILE) where the file system allows it, which
// vanishes by itself when the program dies; it gets a name only just before it is renamed over
// the file. Elsewhere it is created under a short name, so that files with names of the longest
// length can be replaced too.

namespace {

FileResult<> failure(FileStatus status, int error)
{
    return {status, {}, systemError(error)};
}

// A short name that no file in the folder is likely to have; the callers retry when one does.
QByteArray temporaryName()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(".quorvel-XXXXXX");
    for (qsizetype i = name.size() - 6; i < name.size(); ++i)
        name[i] = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

// Names the unnamed file fd in folder; -1 with errno set on failure.
int linkUnnamed(int fd, int folder, QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName();
        if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return -1;
}

// The extended attributes of "from" (access lists among them), set on "to" and no others.
bool copyExtendedAttributes(int from, int to)
{
    const auto names = [](int fd, QByteArray &list) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        list.resize(size);
        return ::flistxattr(fd, list.data(), size_t(size)) == size;
    };
    QByteArray wanted, present;
    if (!names(from, wanted) || !names(to, present))
        return false;
    const QList<QByteArray> wantedNames = wanted.split('\0');
    for (const QByteArray &name : present.split('\0')) {
        if (!name.isEmpty() && !wantedNames.contains(name) && ::fremovexattr(to, name.constData()) != 0)
            return false;
    }
    for (const QByteArray &name : wantedNames) {
        if (name.isEmpty())
            continue;
        const ssize_t size = ::fgetxattr(from, name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        QByteArray value(size, Qt::Uninitialized);
        if (::fgetxattr(from, name.constData(), value.data(), size_t(size)) != size ||
            ::fsetxattr(to, name.constData(), value.constData(), size_t(size), 0) != 0)
            return false;
    }
    return true;
}

} // namespace

struct ReplaceTarget::State
{
    Descriptor folder;
    Descriptor file; // read-write, locked exclusively
    QByteArray name; // the file's name in folder
    Descriptor staged;
    QByteArray stagedName;   // the new file's name while it has one
    bool byRename = false;   // the new file is renamed over the old one, else copied into it
    FileIdentity stagedOver; // the file's state when the new content was staged
    qint64 stagedSize = 0;

    ~State() { dropStaged(); }

    void dropStaged()
    {
        removeName();
        stagedName.clear();
        staged.reset();
    }

    // Takes the new file's name away, if it has one; false with errno set when the name stays.
    bool removeName()
    {
        if (!stagedName.isEmpty() && ::unlinkat(folder.fd, stagedName.constData(), 0) != 0 && errno != ENOENT)
            return false;
        stagedName.clear();
        return true;
    }

    // A commit that failed leaves no new name beside the file, or says which one it could not remove.
    void unname(FileResult<> &failed)
    {
        if (removeName())
            return;
        const QString reason = systemReason(errno);
        failed.error.reason += QStringLiteral("; its new content stays beside it as %1 (%2)")
                                   .arg(QString::fromLatin1(stagedName), reason);
    }

    // Names can be added to the folder but none removed or replaced (the append-only attribute).
    bool appendOnly() const
    {
        int flags = 0;
        return ::ioctl(folder.fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
    }

    // Unnamed where the file system allows it, named otherwise.
    bool createStaged()
    {
        static const bool canNameUnnamed = ::access("/proc/self/fd", X_OK) == 0;
        if (canNameUnnamed) {
            staged.reset(::openat(folder.fd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
            if (staged.isOpen() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
                return staged.isOpen();
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            stagedName = temporaryName();
            staged.reset(::openat(folder.fd, stagedName.constData(),
                                  O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (staged.isOpen())
                return true;
            if (errno != EEXIST)
                break;
        }
        stagedName.clear();
        return false;
    }

    // The new file takes the old one's owner, group, extended attributes and mode, or false.
    bool takeAttributes(const struct stat &old)
    {
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(staged.fd, old.st_uid, old.st_gid) != 0)
            return false;
        // Attributes before the mode: an access list that comes with it changes the mode bits.
        if (!copyExtendedAttributes(file.fd, staged.fd) || ::fchmod(staged.fd, old.st_mode & 07777) != 0)
            return false;
        struct stat made;
        return ::fstat(staged.fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid &&
               made.st_mode == old.st_mode;
    }

    // All or nothing unless the disk fails: the old content is kept in memory until the new one is
    // all written, and put back when writing fails.
    FileResult<> copyIntoFile()
    {
        struct stat status;
        QByteArray old;
        if (::fstat(file.fd, &status) != 0 || !readWhole(file.fd, old, status.st_size))
            return failure(FileStatus::Failed, errno);
        // Room for the whole content first, where the file system can promise it, so that a full
        // disk is found before the file is touched.
        if (::fallocate(file.fd, FALLOC_FL_KEEP_SIZE, 0, stagedSize) != 0 &&
            (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
            return failure(FileStatus::Failed, errno);
        if (!copyStaged()) {
            const int error = errno;
            if (writeWhole(file.fd, old.constData(), old.size(), 0))
                (void)truncateTo(file.fd, old.size());
            return failure(FileStatus::Failed, error);
        }
        dropStaged();
        return {};
    }

    // The staged content over the file's, chunk by chunk, the file sized first so that nothing
    // but a write can fail once the new head is written; false with errno set on failure.
    bool copyStaged()
    {
        if (!truncateTo(file.fd, stagedSize))
            return false;
        QByteArray chunk;
        for (qint64 offset = 0; offset < stagedSize; offset += chunk.size()) {
            chunk.resize(qsizetype(qMin<qint64>(stagedSize - offset, 1 << 20)));
            const qint64 got = readAt(staged.fd, chunk.data(), chunk.size(), offset);
            if (got < chunk.size()) {
                if (got >= 0)
                    errno = EIO;
                return false;
            }
            if (!writeWhole(file.fd, chunk.constData(), chunk.size(), offset))
                return false;
        }
        return true;
    }

    FileResult<> renameOverFile()
    {
        if (::renameat(folder.fd, stagedName.constData(), folder.fd, name.constData()) != 0)
            return failure(FileStatus::Failed, errno);
        stagedName.clear();
        return {};
    }
};

ReplaceTarget::ReplaceTarget() = default;
ReplaceTarget::~ReplaceTarget() = default;
ReplaceTarget::ReplaceTarget(ReplaceTarget &&) noexcept = default;
ReplaceTarget &ReplaceTarget::operator=(ReplaceTarget &&) noexcept = default;

FileResult<> ReplaceTarget::open(const QString &path, bool wait)
{
    d = std::make_unique<State>();
    const auto failed = [](int code) -> FileResult<> {
        if (code == ENOENT || code == ENOTDIR || code == ELOOP || code == ENXIO || code == EISDIR)
            return {FileStatus::Missing};
        return failure(FileStatus::CannotCreate, code);
    };
    // The file is opened in its folder by its own name; a name that is a link is resolved first
    // (and again, should it turn into a link between resolving and opening).
    QByteArray resolved = nativePath(path);
    for (int attempt = 0;; ++attempt) {
        const qsizetype slash = resolved.lastIndexOf('/');
        d->name = resolved.mid(slash + 1);
        const QByteArray folder = slash < 0 ? "." : slash == 0 ? "/" : resolved.left(slash);
        d->folder.reset(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!d->folder.isOpen())
            return failed(errno);
        d->file.reset(
            ::openat(d->folder.fd, d->name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (d->file.isOpen())
            break;
        if (errno != ELOOP || attempt == 3)
            return failed(errno);
        char *real = ::realpath(resolved.constData(), nullptr);
        if (!real)
            return failed(errno);
        resolved = real;
        std::free(real);
    }
    struct stat status;
    if (::fstat(d->file.fd, &status) != 0)
        return failed(errno);
    if (!S_ISREG(status.st_mode))
        return {FileStatus::Missing};
    // Root may write anything; a file nobody may write is still not to be changed.
    if ((status.st_mode & 0222) == 0)
        return failed(EACCES);
    if (::flock(d->file.fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0)
        return errno == EWOULDBLOCK || errno == EINTR ? FileResult<>{FileStatus::Busy} : failed(errno);
    return {};
}

FileResult<> ReplaceTarget::matches(const FileIdentity &identity) const
{
    struct stat now, named;
    if (::fstat(d->file.fd, &now) != 0)
        return failure(FileStatus::Changed, errno);
    if (identityOf(now) != identity)
        return {FileStatus::Changed};
    if (::fstatat(d->folder.fd, d->name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? FileResult<>{FileStatus::Changed} : failure(FileStatus::Changed, errno);
    if (named.st_dev != now.st_dev || named.st_ino != now.st_ino)
        return {FileStatus::Changed};
    return {};
}

FileResult<FileContent> ReplaceTarget::read() const
{
    struct stat status;
    QByteArray bytes;
    if (::fstat(d->file.fd, &status) != 0 || !readWhole(d->file.fd, bytes, status.st_size))
        return {FileStatus::Failed, {}, systemError(errno)};
    return {FileStatus::Done, {std::move(bytes), identityOf(status)}};
}

FileResult<> ReplaceTarget::stage(QByteArrayView bytes)
{
    d->dropStaged();
    struct stat old;
    if (::fstat(d->file.fd, &old) != 0)
        return failure(FileStatus::Failed, errno);
    d->stagedOver = identityOf(old);
    d->stagedSize = bytes.size();
    if (!d->createStaged())
        return failure(FileStatus::CannotCreate, errno);
    if (!writeWhole(d->staged.fd, bytes.data(), bytes.size(), 0)) {
        const int error = errno;
        d->dropStaged();
        return failure(FileStatus::Failed, error);
    }
    d->byRename = old.st_nlink == 1 && !d->appendOnly() && d->takeAttributes(old);
    return {};
}

FileResult<> ReplaceTarget::commit()
{
    if (d->byRename && d->stagedName.isEmpty() && linkUnnamed(d->staged.fd, d->folder.fd, d->stagedName) != 0)
        return failure(FileStatus::Failed, errno);
    // As late as possible: right before the new content takes the file's place.
    FileResult<> done = matches(d->stagedOver);
    if (done.done())
        done = d->byRename ? d->renameOverFile() : d->copyIntoFile();
    if (!done.done())
        d->unname(done);
    return done;
}

struct FileSystemSync::State
{
    struct FileSystem
    {
        Descriptor folder; // any folder on it
        QString path;      // that folder's path, named when flushing fails
    };
    std::map<quint64, FileSystem> fileSystems; // by device
    std::vector<FileSystem> unknown;           // folders whose device could not be told: each flushed
};

FileSystemSync::FileSystemSync() : d(std::make_unique<State>()) {}
FileSystemSync::~FileSystemSync() = default;

void FileSystemSync::add(const ReplaceTarget &target, const QString &path)
{
    struct stat status;
    const int folder = target.d->folder.fd;
    const bool known = ::fstat(folder, &status) == 0;
    if (known && d->fileSystems.contains(status.st_dev))
        return;
    State::FileSystem fileSystem{Descriptor(::fcntl(folder, F_DUPFD_CLOEXEC, 0)),
                                 path.left(qMax(1, path.lastIndexOf(u'/')))};
    if (known)
        d->fileSystems[status.st_dev] = std::move(fileSystem);
    else
        d->unknown.push_back(std::move(fileSystem));
}

FileResult<QString> FileSystemSync::sync()
{
    FileResult<QString> result;
    const auto flush = [&](const State::FileSystem &fileSystem) {
        if (::syncfs(fileSystem.folder.fd) == 0 || !result.done())
            return;
        result = {FileStatus::Failed, fileSystem.path, systemError(errno)};
        result.error.reason.prepend(QStringLiteral("Its file system cannot be flushed to disk: "));
    };
    for (const auto &[device, fileSystem] : d->fileSystems)
        flush(fileSystem);
    for (const State::FileSystem &fileSystem : d->unknown)
        flush(fileSystem);
    d->fileSystems.clear();
    d->unknown.clear();
    return result;
}
