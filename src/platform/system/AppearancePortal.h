#pragma once

#include "platform/system/RegistryReader.h"

#include <chrono>
#include <memory>

class QDBusConnection;

// The Linux desktop's appearance settings, read from the freedesktop settings portal and
// presented as the two Windows values the theme reads: "color-scheme" 1 (prefer dark) gives
// "AppsUseLightTheme" 0 and any other scheme 1; "accent-color" gives "AccentColor" as 0xFFBBGGRR.
// Reads answer from a cache that the first read and the portal's SettingChanged signal fill, so
// they never wait on the bus. The first read is made when the portal is constructed, which waits
// for its answer up to firstReadTimeout; a later answer still arrives, asynchronously. Until the
// portal answers, or when there is no bus or no portal, both values are missing.
class AppearancePortal final : public RegistryReader
{
public:
    explicit AppearancePortal(const QDBusConnection &bus,
                              std::chrono::milliseconds firstReadTimeout = std::chrono::milliseconds(300));
    ~AppearancePortal() override;

    RegistryDword ReadDword(const QString &key, const QString &name) override;

private:
    class Listener;
    std::unique_ptr<Listener> FListener;
};
