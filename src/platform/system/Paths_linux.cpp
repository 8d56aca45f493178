/*
 * Treats paths as case-sensitive text split by "/".
 */
#include "platform/system/Paths.h"

#include "platform/system/TextCodec.h"

QChar pathSeparator()
{
    return u'/';
}

QString fileExtension(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // In "a.b/c" the dot at 1 comes before the slash at 3, so the result is empty; with neither,
    // -1 > -1 is false too.
    return dot > path.lastIndexOf(u'/') ? path.mid(dot) : QString();
}

QString pathKey(const QString &path)
{
    return path;
}

QStringList programArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(decodeUtf8Escaped(argv[i]));
    return arguments;
}
