/*
 * Applies the drive and letter-case rules of Windows paths.
 */
#include "platform/system/Paths.h"

#include <QCoreApplication>

QChar pathSeparator()
{
    return u'\\';
}

QString fileExtension(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // The later stop counts: in "C:a.txt" the colon at 1 lies before the dot at 3, which gives
    // ".txt".
    const qsizetype stop = qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u':'));
    return dot > stop ? path.mid(dot) : QString();
}

QString pathKey(const QString &path)
{
    return path.toCaseFolded();
}

QStringList programArguments(int, char **)
{
    // Windows hands the arguments over as UTF-16 already.
    return QCoreApplication::arguments();
}
