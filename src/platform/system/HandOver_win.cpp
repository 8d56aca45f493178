/*
 * Tries the program in both places with _execv, which returns only when it fails, and collects the
 * reason.
 */
#include "platform/system/HandOver.h"

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <process.h>
#include <windows.h>

QString handOver(const char *name, const char *installedFolder, char **argv)
{
    char self[MAX_PATH];
    QByteArray folder(self, int(GetModuleFileNameA(nullptr, self, MAX_PATH)));
    folder.truncate(folder.lastIndexOf('\\') + 1);
    QString why;
    for (const QByteArray &program :
         {folder + name + ".exe", folder + installedFolder + '\\' + name + ".exe"}) {
        _execv(program.constData(), argv);
        // A plain "not found" from the second place does not replace the first place's reason.
        if (why.isEmpty() || errno != ENOENT)
            why = QString::fromLocal8Bit(program + ": " + std::strerror(errno));
    }
    return why;
}
