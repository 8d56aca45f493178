/*
 * Keeps the accent colour and its adjusted variant between refreshes. GetAccentColor first lets
 * CheckForUpdateAccent decide whether SyncAccentColor must run; both take the time from now(), so
 * an installed clock governs the refreshing.
 */
#include "button/AccentColor.h"

#include "theme/ColorArithmetic.h"
#include "theme/SystemTheme.h"

#include <cstdlib>

TColor AccentColor = 0;
TColor AdjustedAccentColor = 0;
TColor CustomAccentColor = 0xC57517;
std::optional<QDateTime> LastCheck;

namespace {

constexpr qint64 refreshSeconds = 30;

// A static inside the function exists from the first call on, whatever the order in which other
// globals are set up.
std::function<QDateTime()> &accentClock()
{
    static std::function<QDateTime()> current;
    return current;
}

QDateTime now()
{
    return accentClock() ? accentClock()() : QDateTime::currentDateTimeUtc();
}

} // namespace

void SetAccentClock(std::function<QDateTime()> clock)
{
    accentClock() = std::move(clock);
}

TColor GetAccentColor(CAccentColor accent)
{
    CheckForUpdateAccent();
    switch (accent) {
    case CAccentColor::acAccent:
        return AccentColor;
    case CAccentColor::acAccentAdjust:
        return AdjustedAccentColor;
    case CAccentColor::acAccentCustom:
        return CustomAccentColor;
    case CAccentColor::acNone:
        break;
    }
    return 0xD47800;
}

void CheckForUpdateAccent()
{
    // Whole seconds, in either direction: a clock set back also refreshes.
    if (!LastCheck || std::llabs(LastCheck->msecsTo(now()) / 1000) > refreshSeconds)
        SyncAccentColor();
}

void EndAccentCache()
{
    LastCheck.reset();
    AccentColor = 0;
    AdjustedAccentColor = 0;
}

void SyncAccentColor()
{
    LastCheck = now();
    // The bool selects another overload, as an enum class accepts none; the cache does not call
    // itself.
    AccentColor = GetAccentColor(false);

    AdjustedAccentColor = AccentColor;
    // A value of 90 is shifted by 20, one of 200 by -45. Both tests use the unadjusted value, so
    // at most one applies.
    const int CSat = GetColorSat(AccentColor, 255);
    if (CSat < 110)
        AdjustedAccentColor = ChangeColorSat(AccentColor, 110 - CSat);
    if (CSat > 155)
        AdjustedAccentColor = ChangeColorSat(AccentColor, 155 - CSat);
}
