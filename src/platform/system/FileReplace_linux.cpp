#include "platform/system/FileReplace.h"

#include "platform/system/LinkWalk.h"
#include "platform/system/PosixFile.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

// Everything happens through a descriptor of the file's folder and the file's own name in it
// (openat, fstatat, renameat), so a name that turns into a link is never followed.
//
// The new content goes to an unnamed file (O_TMPFILE) where the file system allows it, which
// vanishes by itself when the program dies; it gets a name only just before it takes the file's
// place. Elsewhere it is created under a short name, so that files with names of the longest
// length can be replaced too.
//
// No other program may lose what it writes: the file is read and held through a read-only
// descriptor on which a read lease is taken right before the swap. The system grants it only while
// no process has the file open for writing, and breaks it when one opens it; a lease broken by the
// time the swap is checked undoes the swap. Record (POSIX) locks are asked for as well.

namespace {

FileResult<> failure(FileStatus status, int error)
{
    return {status, {}, systemError(error)};
}

constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr QLatin1StringView namePrefix(".quorvel-");
constexpr qsizetype nameLetters = 6;

// A short name that no file in the folder is likely to have; the callers retry when one does.
QByteArray temporaryName()
{
    QByteArray name = QByteArray(namePrefix.data(), namePrefix.size()) + QByteArray(nameLetters, 'X');
    for (qsizetype i = name.size() - nameLetters; i < name.size(); ++i)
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

// Calls get(buffer, size) into a buffer of a guessed size, so that the usual short answer takes one
// call; when that is too small (ERANGE), asks the size with an empty buffer and tries again. The
// answer's bytes in into; false with errno set on failure.
template <typename Get> bool readSized(QByteArray &into, Get get)
{
    into.resize(256);
    for (;;) {
        const ssize_t size = get(into.data(), size_t(into.size()));
        if (size >= 0) {
            into.resize(size);
            return true;
        }
        if (errno != ERANGE)
            return false;
        const ssize_t needed = get(nullptr, 0); // it may grow again before the next try
        if (needed < 0)
            return false;
        into.resize(needed + 1);
    }
}

// The names of fd's extended attributes, each ended by NUL; none where the file system has none.
bool extendedAttributeNames(int fd, QByteArray &names)
{
    if (readSized(names, [fd](char *buffer, size_t size) { return ::flistxattr(fd, buffer, size); }))
        return true;
    names.clear();
    return errno == ENOTSUP;
}

using Attributes = QList<std::pair<QByteArray, QByteArray>>;

// fd's extended attributes (access lists among them), names with values.
bool extendedAttributes(int fd, Attributes &attributes)
{
    QByteArray names;
    if (!extendedAttributeNames(fd, names))
        return false;
    attributes.clear();
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value;
        if (!readSized(value, [&](char *buffer, size_t size) {
                return ::fgetxattr(fd, name.constData(), buffer, size);
            }))
            return false;
        attributes.append({name, value});
    }
    return true;
}

// fd gets exactly these extended attributes: any it has of others (a new file's inherited access
// list) are removed.
bool setExtendedAttributes(int fd, const Attributes &attributes)
{
    QByteArray present;
    if (!extendedAttributeNames(fd, present))
        return false;
    for (const QByteArray &name : present.split('\0')) {
        if (!name.isEmpty() &&
            std::none_of(attributes.begin(), attributes.end(),
                         [&](const auto &kept) { return kept.first == name; }) &&
            ::fremovexattr(fd, name.constData()) != 0)
            return false;
    }
    for (const auto &[name, value] : attributes) {
        if (::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return false;
    }
    return true;
}

// A lease break is told by SIGIO (no other signal is chosen for it), whose default action would end
// the process. The lease's state is asked for instead, so the signal only needs catching, once for
// the whole program; false when it cannot be, and then no lease is taken.
bool leaseBreaksCaught()
{
    static const bool caught = [] {
        struct sigaction action = {};
        action.sa_handler = [](int) {};
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGIO, &action, nullptr) == 0;
    }();
    return caught;
}

// Who runs, which decides whether a new file needs another owner or group; asked once, as the
// program never changes it.
uid_t runner()
{
    static const uid_t user = ::geteuid();
    return user;
}

gid_t runnersGroup()
{
    static const gid_t group = ::getegid();
    return group;
}

// Another process holds a record lock for writing somewhere in the file.
bool recordLocked(int fd)
{
    struct flock probe = {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

} // namespace

struct ReplaceTarget::State
{
    Descriptor folder;
    Descriptor file; // read-only (a lease needs that), locked exclusively
    FileId held;     // file's, which never changes
    QByteArray name; // the file's name in folder
    // The file's state as last seen (opened, read, or found unchanged under its name): what staged
    // content replaces, so that any change after it fails the commit.
    struct stat seen = {};
    bool leased = false;
    Descriptor staged;
    QByteArray stagedName;                // the new file's name while it has one
    bool byRename = false;                // the new file is renamed over the old one, else copied into it
    struct stat stagedOver = {};          // the file's state the new content was staged over
    std::optional<Attributes> attributes; // the file's extended attributes then, once read
    std::optional<quint64> folderDevice;  // once asked
    qint64 stagedSize = 0;

    ~State() { dropStaged(); }

    // No other program writes the file, as far as the system can tell; InUse when one does. A read
    // lease is taken where the system grants one (to the file's owner, or with CAP_LEASE, on file
    // systems that have leases); elsewhere only record locks can be asked for.
    FileResult<> takeLease()
    {
        const bool mayLease = leaseBreaksCaught();
        leased = mayLease && ::fcntl(file.fd, F_SETLEASE, F_RDLCK) == 0;
        if (mayLease && !leased && errno == EAGAIN) // open for writing somewhere
            return {FileStatus::InUse};
        if (recordLocked(file.fd)) {
            dropLease();
            return {FileStatus::InUse};
        }
        return {};
    }

    // Let go as soon as the swap is decided: a program that opens the file meanwhile waits for it.
    void dropLease()
    {
        if (leased)
            (void)::fcntl(file.fd, F_SETLEASE, F_UNLCK);
        leased = false;
    }

    // Since takeLease, nothing opened the file for writing (a break in progress shows as F_UNLCK)
    // and nobody took a record lock on it.
    bool stillAlone() const
    {
        return (!leased || ::fcntl(file.fd, F_GETLEASE) == F_RDLCK) && !recordLocked(file.fd);
    }

    void dropStaged()
    {
        removeName();
        stagedName.clear();
        staged.reset();
        attributes.reset();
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

    // Unnamed where the file system allows it, with mode, as nobody can open it before it has the
    // file's attributes; named otherwise, which only its owner may open until then. Locked, so that
    // another run that comes across it while it has a name knows it is at work (see leftBehind).
    bool createStaged(mode_t mode)
    {
        if (!openStaged(mode))
            return false;
        (void)lockNow(staged.fd, LOCK_EX);
        return true;
    }

    bool openStaged(mode_t mode)
    {
        static const bool canNameUnnamed = ::access("/proc/self/fd", X_OK) == 0;
        if (canNameUnnamed) {
            staged.reset(::openat(folder.fd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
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
        if ((old.st_uid != runner() || old.st_gid != runnersGroup()) &&
            ::fchown(staged.fd, old.st_uid, old.st_gid) != 0)
            return false;
        attributes.emplace();
        if (!extendedAttributes(file.fd, *attributes)) {
            attributes.reset();
            return false;
        }
        // Attributes before the mode: an access list that comes with it changes the mode bits. The
        // mode the file was made with is set again only when it did not take (a mask, another
        // owner, an inherited access list).
        struct stat made;
        if (!setExtendedAttributes(staged.fd, *attributes) || ::fstat(staged.fd, &made) != 0)
            return false;
        if (made.st_mode != old.st_mode &&
            (::fchmod(staged.fd, old.st_mode & 07777) != 0 || ::fstat(staged.fd, &made) != 0))
            return false;
        return made.st_uid == old.st_uid && made.st_gid == old.st_gid && made.st_mode == old.st_mode;
    }

    // All or nothing unless the disk fails: the old content is kept in memory until the new one is
    // all written, and put back when writing fails. The file is opened for writing only now (a
    // lease cannot be held over a descriptor that writes), and must be the one read.
    FileResult<> copyIntoFile(const std::function<void()> &beforeSwap)
    {
        FileResult<> checked = takeLease();
        dropLease();
        if (checked.done())
            checked = matches(identityOf(stagedOver));
        if (!checked.done())
            return checked;
        Descriptor writable(
            ::openat(folder.fd, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!writable.isOpen())
            return errno == EWOULDBLOCK ? FileResult<>{FileStatus::InUse}
                                        : failure(FileStatus::Failed, errno);
        if (beforeSwap)
            beforeSwap();
        // Nothing can take a copy back: this is the last check. The identity holds the device and
        // inode, so the file opened for writing is also the one held.
        struct stat status;
        if (::fstat(writable.fd, &status) != 0)
            return failure(FileStatus::Changed, errno);
        if (identityOf(status) != identityOf(stagedOver))
            return {FileStatus::Changed};
        if (recordLocked(writable.fd))
            return {FileStatus::InUse};
        QByteArray old;
        if (!readWhole(writable.fd, old, status.st_size))
            return failure(FileStatus::Failed, errno);
        // Room for the whole content first, where the file system can promise it, so that a full
        // disk is found before the file is touched.
        if (::fallocate(writable.fd, FALLOC_FL_KEEP_SIZE, 0, stagedSize) != 0 &&
            (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
            return failure(FileStatus::Failed, errno);
        if (!copyStaged(writable.fd)) {
            const int error = errno;
            if (writeWhole(writable.fd, old.constData(), old.size(), 0))
                (void)truncateTo(writable.fd, old.size());
            return failure(FileStatus::Failed, error);
        }
        dropStaged();
        return {};
    }

    // The staged content over the file's, chunk by chunk, the file sized first so that nothing
    // but a write can fail once the new head is written; false with errno set on failure.
    bool copyStaged(int into)
    {
        if (!truncateTo(into, stagedSize))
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
            if (!writeWhole(into, chunk.constData(), chunk.size(), offset))
                return false;
        }
        return true;
    }

    // The new file takes the old one's place in one step that can be checked and taken back: the
    // two are exchanged, the old one is kept under the new one's name until it is known to be the
    // file that was read, untouched and written by nobody, and only then removed. Where the file
    // system cannot exchange, a plain rename right after the last check.
    FileResult<> swapIn(const std::function<void()> &beforeSwap)
    {
        if (FileResult<> leased = takeLease(); !leased.done())
            return leased;
        // Whatever happens, a program whose open waits for the lease goes on as soon as this ends.
        const auto letGo = qScopeGuard([this] { dropLease(); });
        FileResult<> checked = matches(identityOf(stagedOver));
        if (!checked.done())
            return checked;
        if (beforeSwap)
            beforeSwap();
        if (exchange() != 0) {
            if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                return failure(FileStatus::Failed, errno);
            if (!stillAlone())
                return {FileStatus::InUse};
            if (::renameat(folder.fd, stagedName.constData(), folder.fd, name.constData()) != 0)
                return failure(FileStatus::Failed, errno);
            stagedName.clear();
            return {};
        }
        // stagedName now names what was in the file's place.
        const bool alone = stillAlone();
        dropLease();
        FileResult<> taken = alone ? displacedIsTheFile() : FileResult<>{FileStatus::InUse};
        if (taken.done() && ::unlinkat(folder.fd, stagedName.constData(), 0) != 0)
            taken = failure(FileStatus::Failed, errno);
        if (taken.done()) {
            stagedName.clear();
            return {};
        }
        if (exchange() != 0) {
            // Never lost: the file stays whole under the new name, which the failure names.
            taken = failure(FileStatus::Failed, errno);
            taken.error.reason += QStringLiteral("; the file itself is kept beside it as %1")
                                      .arg(QString::fromLatin1(stagedName));
            stagedName.clear();
        }
        return taken;
    }

    int exchange() const
    {
        return ::renameat2(folder.fd, stagedName.constData(), folder.fd, name.constData(), RENAME_EXCHANGE);
    }

    // What the exchange took out of the file's place is the file that was read (the identity holds
    // the device and inode), with the content it was read with (its change time moved with the
    // exchange itself).
    FileResult<> displacedIsTheFile() const
    {
        struct stat displaced;
        if (::fstatat(folder.fd, stagedName.constData(), &displaced, AT_SYMLINK_NOFOLLOW) != 0)
            return failure(FileStatus::Changed, errno);
        const FileIdentity was = identityOf(stagedOver);
        FileIdentity now = identityOf(displaced);
        now.changedNs = was.changedNs;
        if (now != was)
            return {FileStatus::Changed};
        return {};
    }

    // One look at the name tells both: it leads to the held file (a state is the inode's, whichever
    // way it is asked for), and that file is in the state identity describes.
    FileResult<> matches(const FileIdentity &identity)
    {
        struct stat named;
        if (::fstatat(folder.fd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? FileResult<>{FileStatus::Changed} : failure(FileStatus::Changed, errno);
        const FileIdentity now = identityOf(named);
        if (now.file() != held || now != identity)
            return {FileStatus::Changed};
        seen = named;
        return {};
    }
};

ReplaceTarget::ReplaceTarget() = default;
ReplaceTarget::~ReplaceTarget() = default;
ReplaceTarget::ReplaceTarget(ReplaceTarget &&) noexcept = default;
ReplaceTarget &ReplaceTarget::operator=(ReplaceTarget &&) noexcept = default;

FileResult<> ReplaceTarget::open(const QString &path)
{
    d = std::make_unique<State>();
    const auto failed = [](int code) -> FileResult<> {
        if (code == ENOENT || code == ENOTDIR || code == ELOOP || code == ENXIO || code == EISDIR)
            return {FileStatus::Missing};
        return failure(FileStatus::CannotCreate, code);
    };
    // Opened in its folder by its own name, never through a link: a link there is walked to name by
    // name, and a name that turns into a link, or leads elsewhere, between that walk and the opening
    // is walked to again.
    struct stat status;
    bool nameByName = false;
    for (int attempt = 0;; ++attempt) {
        FileResult<WalkedPath> walked = walkToFile(nativePath(path), nameByName);
        if (walked.status == FileStatus::Failed)
            return {FileStatus::CannotCreate, {}, walked.error};
        if (!walked.done())
            return {walked.status};
        d->folder = std::move(walked.value.folder);
        d->name = std::move(walked.value.name);
        d->file.reset(
            ::openat(d->folder.fd, d->name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!d->file.isOpen() && (errno != ELOOP || attempt == 3))
            return failed(errno);
        if (d->file.isOpen() && ::fstat(d->file.fd, &status) != 0)
            return failed(errno);
        const FileId reached = walked.value.file;
        if (d->file.isOpen() && (reached == FileId() || identityOf(status).file() == reached))
            break;
        if (attempt == 3)
            return {FileStatus::Changed};
        nameByName = true;
    }
    d->held = identityOf(status).file();
    d->seen = status;
    if (!S_ISREG(status.st_mode))
        return {FileStatus::Missing};
    // Root may write anything; a file nobody may write is still not to be changed.
    if ((status.st_mode & 0222) == 0)
        return failed(EACCES);
    if (::faccessat(d->folder.fd, d->name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return failed(errno);
    if (!lockNow(d->file.fd, LOCK_EX))
        return errno == EWOULDBLOCK ? FileResult<>{FileStatus::Busy} : failed(errno);
    // Told early, before any work is done for it, and checked again right before the swap.
    const FileResult<> alone = d->takeLease();
    d->dropLease();
    return alone;
}

FileResult<> ReplaceTarget::matches(const FileIdentity &identity) const
{
    return d->matches(identity);
}

FileResult<FileContent> ReplaceTarget::read() const
{
    struct stat status;
    QByteArray bytes;
    if (::fstat(d->file.fd, &status) != 0 || !readWhole(d->file.fd, bytes, status.st_size))
        return {FileStatus::Failed, {}, systemError(errno)};
    d->seen = status;
    return {FileStatus::Done, {std::move(bytes), identityOf(status)}};
}

FileResult<FileMetadata> ReplaceTarget::metadata() const
{
    const auto failed = [](int error) -> FileResult<FileMetadata> {
        return {FileStatus::Failed, {}, systemError(error)};
    };
    // Once new content is staged, the state it replaces, which the commit checks, and the attributes
    // the new file took then.
    struct stat status = d->stagedOver;
    if (!d->staged.isOpen() && ::fstat(d->file.fd, &status) != 0)
        return failed(errno);
    FileMetadata metadata{identityOf(status), status.st_mode,  status.st_uid,
                          status.st_gid,      status.st_nlink, {}};
    if (d->staged.isOpen() && d->attributes)
        metadata.attributes = *d->attributes;
    else if (!extendedAttributes(d->file.fd, metadata.attributes))
        return failed(errno);
    return {FileStatus::Done, metadata};
}

FileResult<FileMetadata>
ReplaceTarget::readPieces(const std::function<bool(QByteArrayView piece)> &take) const
{
    FileResult<FileMetadata> read = metadata();
    if (!read.done())
        return read;
    // No larger than the file (and one byte, to see its end in one read), as most are small.
    const qint64 pieceSize = qMin(read.value.identity.size + 1, qint64(1) << 20);
    QByteArray piece(pieceSize, Qt::Uninitialized);
    for (qint64 offset = 0;;) {
        const qint64 got = readAt(d->file.fd, piece.data(), pieceSize, offset);
        if (got < 0)
            return {FileStatus::Failed, {}, systemError(errno)};
        if (got == 0 || !take(QByteArrayView(piece.constData(), got)) || got < pieceSize)
            break;
        offset += got;
    }
    return read;
}

FileResult<> ReplaceTarget::stage(QByteArrayView bytes)
{
    d->dropStaged();
    d->stagedOver = d->seen;
    d->stagedSize = bytes.size();
    const struct stat &old = d->stagedOver;
    // Made with the file's mode where it gets the file's owner and group anyway, so that the mode
    // need not be set again.
    const bool ownersAlike = old.st_uid == runner() && old.st_gid == runnersGroup();
    if (!d->createStaged(ownersAlike ? old.st_mode & 07777 : 0600))
        return failure(FileStatus::CannotCreate, errno);
    if (!writeWhole(d->staged.fd, bytes.data(), bytes.size(), 0)) {
        const int error = errno;
        d->dropStaged();
        return failure(FileStatus::Failed, error);
    }
    d->byRename = old.st_nlink == 1 && !d->appendOnly() && d->takeAttributes(old);
    return {};
}

FileResult<> ReplaceTarget::commit(const std::function<void()> &beforeSwap)
{
    if (d->byRename && d->stagedName.isEmpty() && linkUnnamed(d->staged.fd, d->folder.fd, d->stagedName) != 0)
        return failure(FileStatus::Failed, errno);
    FileResult<> done = d->byRename ? d->swapIn(beforeSwap) : d->copyIntoFile(beforeSwap);
    if (!done.done())
        d->unname(done);
    return done;
}

bool isReplacementName(QStringView name)
{
    return name.size() == namePrefix.size() + nameLetters && name.startsWith(namePrefix) &&
           std::all_of(name.end() - nameLetters, name.end(),
                       [](QChar c) { return QLatin1StringView(letters).contains(c); });
}

bool leftBehind(const QString &path)
{
    // A run holds the new content and the file it replaces locked until it is done with them.
    const Descriptor file(
        ::open(nativePath(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return file.isOpen() && lockNow(file.fd, LOCK_SH);
}

struct FileSystemSync::State
{
    struct FileSystem
    {
        Descriptor folder; // any folder on it
        QString path;      // that folder's path, named when flushing fails
        // Where syncfs does not reach the storage (FUSE, or a file system that cannot be told),
        // each file is flushed as it is added (a run adds thousands: none is held open), and each
        // folder it is in once, on sync.
        bool fileByFile = true;
        int fileError = 0; // the first file's flush that failed
        std::vector<Descriptor> folders;
        std::set<FileId> foldersKept;

        // Each folder is flushed once, however many of its files are.
        void keepFolder(int fd)
        {
            struct stat status;
            if (::fstat(fd, &status) == 0 && !foldersKept.insert(identityOf(status).file()).second)
                return;
            folders.emplace_back(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
        }

        // Done, or Failed with errno set.
        bool flush() const
        {
            if (!fileByFile)
                return ::syncfs(folder.fd) == 0;
            if (fileError != 0) {
                errno = fileError;
                return false;
            }
            return std::all_of(folders.begin(), folders.end(),
                               [](const Descriptor &fd) { return ::fsync(fd.fd) == 0; });
        }
    };
    std::map<quint64, FileSystem> fileSystems; // by device
    std::vector<FileSystem> unknown;           // folders whose device could not be told: each flushed

    FileSystem &fileSystemOf(int folder, std::optional<quint64> device, const QString &path)
    {
        if (device) {
            if (const auto known = fileSystems.find(*device); known != fileSystems.end())
                return known->second;
        }
        FileSystem fileSystem;
        fileSystem.folder.reset(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
        fileSystem.path = path;
        fileSystem.fileByFile = !fileSystemTraits(folder).syncfsReachesStorage;
        if (device)
            return fileSystems[*device] = std::move(fileSystem);
        return unknown.emplace_back(std::move(fileSystem));
    }
};

FileSystemSync::FileSystemSync() : d(std::make_unique<State>()) {}
FileSystemSync::~FileSystemSync() = default;

void FileSystemSync::add(const ReplaceTarget &target, const QString &path)
{
    // A file is added with its staged content and again with its commit: its folder's device is
    // asked once.
    const int folder = target.d->folder.fd;
    std::optional<quint64> &device = target.d->folderDevice;
    if (struct stat status; !device && ::fstat(folder, &status) == 0)
        device = status.st_dev;
    State::FileSystem &fileSystem =
        d->fileSystemOf(folder, device, path.left(qMax(1, path.lastIndexOf(u'/'))));
    if (!fileSystem.fileByFile)
        return;
    // The new content, staged or put in place; a file copied into is its own descriptor again.
    const int written = target.d->staged.isOpen() ? target.d->staged.fd : target.d->file.fd;
    if (::fsync(written) != 0 && fileSystem.fileError == 0)
        fileSystem.fileError = errno;
    fileSystem.keepFolder(folder);
}

void FileSystemSync::addFolder(const QString &path)
{
    Descriptor folder(::open(nativePath(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status;
    const bool known = folder.isOpen() && ::fstat(folder.fd, &status) == 0;
    State::FileSystem &fileSystem =
        d->fileSystemOf(folder.fd, known ? std::optional<quint64>(status.st_dev) : std::nullopt, path);
    if (fileSystem.fileByFile)
        fileSystem.keepFolder(folder.fd);
}

FileResult<QString> FileSystemSync::sync()
{
    FileResult<QString> result;
    const auto flush = [&](const State::FileSystem &fileSystem) {
        if (fileSystem.flush() || !result.done())
            return;
        result = {FileStatus::Failed, fileSystem.path, systemError(errno)};
        result.error.reason =
            QCoreApplication::translate("FileSystem", "Its file system cannot be flushed to disk: %1")
                .arg(result.error.reason);
    };
    for (const auto &[device, fileSystem] : d->fileSystems)
        flush(fileSystem);
    for (const State::FileSystem &fileSystem : d->unknown)
        flush(fileSystem);
    d->fileSystems.clear();
    d->unknown.clear();
    return result;
}
