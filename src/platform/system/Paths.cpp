/*
 * Joins, compares and splits paths on top of the separator and key rules that each platform
 * supplies.
 */
#include "platform/system/Paths.h"
#include "platform/system/TextCodec.h"

QString joinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(pathSeparator()) ? folder + name : folder + pathSeparator() + name;
}

bool samePath(const QString &a, const QString &b)
{
    return pathKey(a) == pathKey(b);
}

QStringList fileNamesFromList(QByteArrayView list, char separator)
{
    QStringList names;
    for (qsizetype start = 0; start < list.size();) {
        qsizetype end = list.indexOf(separator, start);
        if (end < 0)
            end = list.size();
        if (end > start)
            names.append(decodeUtf8Escaped(list.sliced(start, end - start)));
        // Steps past the separator; with "a\n\nb" the second one gives end == start, so just a and
        // b are added.
        start = end + 1;
    }
    return names;
}
