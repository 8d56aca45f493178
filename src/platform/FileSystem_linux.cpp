#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

// Plain system calls: the job reads and checks tens of thousands of files per run.

namespace {

QString systemReason(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int release() { return std::exchange(fd, -1); }

    int fd;
};

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

ReadStatus readFile(const QString &path, QByteArray &bytes, QString &reason, qint64 sizeLimit)
{
    // Non-blocking, so that opening a pipe found where a file was does not wait for a writer.
    Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd < 0) {
        const int error = errno;
        if (!fileExists(path))
            return ReadStatus::Missing;
        reason = systemReason(error);
        return ReadStatus::Failed;
    }
    struct stat status;
    if (::fstat(file.fd, &status) != 0) {
        reason = systemReason(errno);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(status.st_mode))
        return ReadStatus::Missing;
    if (sizeLimit >= 0 && status.st_size > sizeLimit)
        return ReadStatus::TooLarge;

    // The size the file had when opened; bytes written to it meanwhile are not waited for.
    bytes.resize(qsizetype(status.st_size));
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = systemReason(errno);
            return ReadStatus::Failed;
        }
        if (got == 0)
            break;
        total += got;
    }
    bytes.truncate(total);
    return ReadStatus::Read;
}

WriteResult writeFileSafely(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.isSymLink() ? info.canonicalFilePath() : path);

    // Renaming a new file over the target needs only a writable folder; ask for the right to write
    // the target itself, as writing it in place would.
    struct stat status;
    {
        Descriptor probe(::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
        if (probe.fd < 0 || ::fstat(probe.fd, &status) != 0)
            return {WriteStatus::CannotCreate, systemReason(errno)};
    }

    const qsizetype slash = target.lastIndexOf('/');
    QByteArray temporary = target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.fd < 0)
        return {WriteStatus::CannotCreate, systemReason(errno)};

    // No fsync before the rename: it made a run that rewrites 5% of a 20,000-file tree about 2.8 times
    // slower (bench/README.md); the rename still never exposes a half-written file.
    // Only the owner may hand a file to another owner; elsewhere the new file stays ours.
    if (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) [[maybe_unused]]
        const int kept = ::fchown(file.fd, status.st_uid, status.st_gid);
    const bool written = ::fchmod(file.fd, status.st_mode & 07777) == 0 &&
                         writeAll(file.fd, bytes.data(), bytes.size()) && ::close(file.release()) == 0 &&
                         ::rename(temporary.constData(), target.constData()) == 0;
    if (!written) {
        ::unlink(temporary.constData());
        return {WriteStatus::WriteFailed, {}};
    }
    return {};
}
