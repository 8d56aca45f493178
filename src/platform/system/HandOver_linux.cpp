#include "platform/system/HandOver.h"

#include <QByteArray>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

QString failure(const QByteArray &path)
{
    return QString::fromLocal8Bit(path + ": " + std::strerror(errno));
}

} // namespace

QString handOver(const char *name, const char *installedFolder, char **argv)
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self);
    if (length < 0)
        return failure("/proc/self/exe");
    QByteArray folder(self, length);
    folder.truncate(folder.lastIndexOf('/') + 1);
    QString why;
    for (const QByteArray &program : {folder + name, folder + installedFolder + '/' + name}) {
        ::execv(program.constData(), argv);
        // A program that is there but cannot be started says more than one that is not there.
        if (why.isEmpty() || errno != ENOENT)
            why = failure(program);
    }
    return why;
}
