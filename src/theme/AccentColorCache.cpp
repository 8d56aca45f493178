/*
 * Serves accent colours from fields that SyncAccentColor fills from the settings. GetAccentColor
 * first lets CheckForUpdateAccent decide whether they are too old; the plain getters skip that
 * check and answer 0 before the first refresh.
 */
#include "theme/AccentColorCache.h"

#include "theme/ColorArithmetic.h"
#include "theme/SystemTheme.h"

#include <cstdlib>

namespace {

constexpr qint64 refreshSeconds = 30;

} // namespace

AccentColorCache::AccentColorCache(RegistryReader &Settings, Clock clock)
    : FSettings(Settings), FClock(std::move(clock))
{
}

QDateTime AccentColorCache::Now() const
{
    return FClock ? FClock() : QDateTime::currentDateTimeUtc();
}

TColor AccentColorCache::GetAccentColor(CAccentColor accent)
{
    CheckForUpdateAccent();
    switch (accent) {
    case CAccentColor::acAccent:
        return FAccentColor;
    case CAccentColor::acAccentAdjust:
        return FAdjustedAccentColor;
    case CAccentColor::acAccentCustom:
        return CustomAccentColor;
    case CAccentColor::acNone:
        break;
    }
    return 0xD47800;
}

void AccentColorCache::CheckForUpdateAccent()
{
    // Whole seconds, in either direction: a clock set back also refreshes.
    if (!FLastCheck || std::llabs(FLastCheck->msecsTo(Now()) / 1000) > refreshSeconds)
        SyncAccentColor();
}

void AccentColorCache::SyncAccentColor()
{
    FLastCheck = Now();
    // The leading :: is needed, because the member function of the same name hides the free one.
    FAccentColor = ::GetAccentColor(FSettings, false);

    FAdjustedAccentColor = FAccentColor;
    // The shift is the distance to the nearer limit: black has mean 0 and gets +110, giving
    // 0x6E6E6E; white has 255 and gets -100, giving 0x9B9B9B.
    const int CSat = GetColorSat(FAccentColor, 255);
    if (CSat < 110)
        FAdjustedAccentColor = ChangeColorSat(FAccentColor, 110 - CSat);
    if (CSat > 155)
        FAdjustedAccentColor = ChangeColorSat(FAccentColor, 155 - CSat);
}
