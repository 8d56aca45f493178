/*
 * Handles paths as plain text, with '/' as separator and case significant.
 */
#include "platform/Paths.h"

QChar pathSeparator()
{
    return u'/';
}

QString fileExtension(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder: "/a.d/b" gives "".
    return dot > path.lastIndexOf(u'/') ? path.mid(dot) : QString();
}

QString pathKey(const QString &path)
{
    return path;
}
