#include "platform/system/OsVersion.h"

#include <QOperatingSystemVersion>

OsVersion OperatingSystemVersion()
{
    // Windows 11 still reports 10.0, as it does to a program manifested for Windows 10.
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    return {current.majorVersion(), current.minorVersion()};
}
