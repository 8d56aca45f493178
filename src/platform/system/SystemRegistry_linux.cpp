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

} // namespace

RegistryReader &SystemRegistry()
{
    static EmptyRegistry empty;
    static std::unique_ptr<AppearancePortal> portal;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return empty;
    if (!portal) {
        portal = std::make_unique<AppearancePortal>(QDBusConnection::sessionBus());
        // The bus objects must go while the application still exists.
        QObject::connect(app, &QObject::destroyed, [] { portal.reset(); });
    }
    return *portal;
}
