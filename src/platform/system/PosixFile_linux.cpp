#include "platform/system/PosixFile.h"

#include "platform/system/TextCodec.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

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
    return {systemReason(error), error == EMFILE || error == ENFILE || error == ENOMEM};
}

QByteArray nativePath(const QString &path)
{
    return encodeUtf8Escaped(path);
}

FileIdentity identityOf(const struct stat &status)
{
    constexpr qint64 nsPerSecond = 1000000000;
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * nsPerSecond + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * nsPerSecond + status.st_ctim.tv_nsec};
}

bool readWhole(int fd, QByteArray &bytes, qint64 size)
{
    bytes.resize(qsizetype(size));
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + total, size_t(bytes.size() - total), total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        total += got;
    }
    bytes.truncate(total);
    return true;
}

bool writeWhole(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(size), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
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
