/*
 * Wraps Linux file calls so that interruptions and short counts are dealt with in one place. Reads
 * and writes name their offset, so the descriptor's own position is neither used nor moved. The
 * retrying calls share mayRetry and leave the reason for a failure in errno, which the caller must
 * take before another system call replaces it; systemError then turns it into text.
 */
#include "platform/system/PosixFile.h"

#include "platform/system/LargeMemory.h"
#include "platform/system/TextCodec.h"

#include <cerrno>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/vfs.h>
#include <system_error>
#include <unistd.h>

// A move assignment to itself keeps the descriptor: exchange has already put -1 here, so nothing
// is closed before the number comes back.
void Descriptor::reset(int replacement)
{
    if (fd >= 0)
        ::close(fd);
    fd = replacement;
}

QString systemReason(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

SystemError systemError(int error)
{
    // EMFILE is the process's own descriptor limit, ENFILE the whole system's.
    return {systemReason(error), error == EMFILE || error == ENFILE || error == ENOMEM};
}

QByteArray nativePath(const QString &path)
{
    return encodeUtf8Escaped(path);
}

FileSystemTraits fileSystemTraits(int fd)
{
    constexpr unsigned long zfsMagic = 0x2FC12FC1; // not in the kernel's list: an out-of-tree module
    struct statfs fileSystem;
    if (::fstatfs(fd, &fileSystem) != 0)
        return {};
    // The type of f_type varies by architecture; unsigned keeps a number with its top bit set,
    // such as Btrfs's, from comparing as negative.
    switch (static_cast<unsigned long>(fileSystem.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case zfsMagic:
        return {.entriesNameTheirFiles = true, .syncfsReachesStorage = true};
    case FUSE_SUPER_MAGIC:
        return {.entriesNameTheirFiles = false, .syncfsReachesStorage = false};
    default:
        return {.entriesNameTheirFiles = false, .syncfsReachesStorage = true};
    }
}

FileIdentity identityOf(const struct stat &status)
{
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. Widening to 64 bits
    // comes before the multiplication, which would overflow 32.
    constexpr qint64 nsPerSecond = 1000000000;
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * nsPerSecond + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * nsPerSecond + status.st_ctim.tv_nsec};
}

namespace {

// A call that was interrupted or that the file could not serve at once is made again; a file that
// keeps answering "try again" is given up on after this many tries.
constexpr int retries = 1000;

// Must run right after the failed call, while errno is still its own. Interruptions are not
// counted; the 1000th "try again" returns false. The count belongs to the caller and is not reset
// by progress in between.
bool mayRetry(int &tries)
{
    return errno == EINTR || (errno == EAGAIN && ++tries < retries);
}

} // namespace

qint64 readAt(int fd, char *data, qint64 size, qint64 offset)
{
    qint64 total = 0;
    int tries = 0;
    while (total < size) {
        const ssize_t got = ::pread(fd, data + total, size_t(size - total), offset + total);
        if (got < 0 && mayRetry(tries))
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

bool readWhole(int fd, QByteArray &bytes, qint64 size, const std::function<void(qint64 read)> &progress)
{
    // Chunks small enough that a large file's progress moves several times a second even from a
    // slow disk, large enough that their system calls cost nothing beside the copying.
    constexpr qint64 chunk = qint64(1) << 20;
    // Sized up front so that the chunks land in place. When a read fails the size stays as it is,
    // so bytes holds file content throughout only after true.
    bytes.resize(qsizetype(size));
    preferLargePages(bytes.data(), bytes.size());
    qint64 total = 0;
    while (total < size) {
        const qint64 wanted = qMin(chunk, size - total);
        const qint64 got = readAt(fd, bytes.data() + total, wanted, total);
        if (got < 0)
            return false;
        total += got;
        // readAt already repeats short reads, so fewer bytes than wanted mean the file ended
        // early, and truncate below drops the unread tail. A full read of 2.5 MiB takes chunks of
        // 1, 1 and 0.5 MiB and calls progress twice, at 1 and 2 MiB.
        if (got < wanted)
            break;
        if (progress && total < size)
            progress(total);
    }
    bytes.truncate(qsizetype(total));
    return true;
}

bool writeWhole(int fd, const char *data, qint64 size, qint64 offset)
{
    int tries = 0;
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(size), offset);
        if (written < 0 && mayRetry(tries))
            continue;
        if (written < 0)
            return false;
        // A count of 0 sets no errno and would loop forever, so it is reported as a full disk.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
        offset += written;
    }
    return true;
}

bool truncateTo(int fd, qint64 size)
{
    int tries = 0;
    while (::ftruncate(fd, size) != 0) {
        if (!mayRetry(tries))
            return false;
    }
    return true;
}

bool lockNow(int fd, int kind)
{
    int tries = 0;
    while (::flock(fd, kind | LOCK_NB) != 0) {
        // On Linux EWOULDBLOCK is the same number as EAGAIN, so it is tested first; mayRetry would
        // otherwise try a held lock 1000 times.
        if (errno == EWOULDBLOCK || !mayRetry(tries))
            return false;
    }
    return true;
}
