#include "platform/system/Paths.h"

QString joinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(pathSeparator()) ? folder + name : folder + pathSeparator() + name;
}

bool samePath(const QString &a, const QString &b)
{
    return pathKey(a) == pathKey(b);
}
