#pragma once

#include "platform/Registry.h"

#include <memory>

class QDBusConnection;

// The Linux desktop's appearance settings, read from the freedesktop settings portal and
// presented as the two Windows values the theme reads: "color-scheme" 1 (prefer dark) gives
// "AppsUseLightTheme" 0 and any other scheme 1; "accent-color" gives "AccentColor" as 0xFFBBGGRR.
// Reads answer from a cache that an asynchronous first read and the portal's SettingChanged
// signal fill, so they never wait on the bus. Until the portal answers, or when there is no bus
// or no portal, both values are missing.
class AppearancePortal final : public RegistryReader
{
public:
    explicit AppearancePortal(const QDBusConnection &bus);
    ~AppearancePortal() override;

    RegistryDword ReadDword(const QString &key, const QString &name) override;

private:
    class Listener;
    std::unique_ptr<Listener> FListener;
};
