/*
 * Reduces the spellings of a value's path to one lookup key.
 */
#include "platform/system/RegistryReader.h"

#include <QStringList>

QString RegistryValuePath(const QString &key, const QString &name)
{
    // Key "\A\\B\" with name "C" gives "a\b\c".
    const QStringList parts = (key + u'\\' + name).split(u'\\', Qt::SkipEmptyParts);
    return parts.join(u'\\').toLower();
}
