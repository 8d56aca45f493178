#include "platform/system/AppearancePortal.h"
#include "platform/system/SystemRegistry.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace {

// Before the application exists there is no event loop to hear the portal on.
class EmptyRegistry final : public RegistryReader
{
public:
    RegistryDword ReadDword(const QString &, const QString &) override { return {}; }
};

std::unique_ptr<AppearancePortal> portal;

} // namespace

RegistryReader &SystemRegistry()
{
    static EmptyRegistry empty;
    if (!QCoreApplication::instance())
        return empty;
    if (!portal)
        portal = std::make_unique<AppearancePortal>(QDBusConnection::sessionBus());
    return *portal;
}

void EndSystemRegistry()
{
    portal.reset();
}
