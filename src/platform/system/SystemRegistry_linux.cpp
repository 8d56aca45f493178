/*
 * Backs the system settings with the desktop's appearance portal on the session bus.
 */
#include "platform/system/AppearancePortal.h"
#include "platform/system/SystemRegistry.h"

#include <QDBusConnection>

std::unique_ptr<RegistryReader> MakeSystemRegistry()
{
    return std::make_unique<AppearancePortal>(QDBusConnection::sessionBus());
}
