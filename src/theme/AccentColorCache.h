#pragma once

#include "platform/system/Colors.h"
#include "platform/system/RegistryReader.h"

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <optional>

// Where a button takes its body colours from.
enum class CAccentColor : std::uint8_t
{
    acNone,         // the button keeps its own colours
    acAccent,       // AccentColor
    acAccentAdjust, // AdjustedAccentColor
    acAccentCustom, // CustomAccentColor
};

// The buttons' cache of the system accent colour, apart from the theme manager's own reading. It
// refreshes itself from the settings when asked for a colour more than 30 seconds after its last
// refresh; there is no timer. User-interface thread only.
class AccentColorCache
{
public:
    using Clock = std::function<QDateTime()>;

    // Reads Settings; clock tells the time of a refresh (the system clock when empty).
    explicit AccentColorCache(RegistryReader &Settings, Clock clock = {});
    AccentColorCache(const AccentColorCache &) = delete;
    AccentColorCache &operator=(const AccentColorCache &) = delete;

    // Refreshes when due, then answers the colour of accent (0xD47800 for acNone).
    TColor GetAccentColor(CAccentColor accent);

    // Refreshes when LastCheck is empty or more than 30 whole seconds away from now, either way.
    void CheckForUpdateAccent();

    // Re-reads "AccentColor"; a missing value, or one of another type, gives the default accent
    // 0xD77800.
    void SyncAccentColor();

    // The accent colour of the last refresh.
    TColor AccentColor() const { return FAccentColor; }
    // AccentColor with its mean channel value pulled into 110..155, so white captions stay readable.
    TColor AdjustedAccentColor() const { return FAdjustedAccentColor; }
    // Time of the last refresh; empty before the first.
    const std::optional<QDateTime> &LastCheck() const { return FLastCheck; }

    // A colour an application may set; the program itself never changes it.
    TColor CustomAccentColor = 0xC57517;

private:
    QDateTime Now() const;

    RegistryReader &FSettings;
    Clock FClock;
    TColor FAccentColor = 0;
    TColor FAdjustedAccentColor = 0;
    std::optional<QDateTime> FLastCheck;
};
