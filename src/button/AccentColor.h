#pragma once

#include "platform/system/Colors.h"

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <optional>

// Process-wide cache of the system accent colour. It refreshes itself from the registry when
// asked for a colour more than 30 seconds after its last refresh; there is no timer.

// Where a button takes its body colours from.
enum class CAccentColor : std::uint8_t
{
    acNone,         // the button keeps its own colours
    acAccent,       // AccentColor
    acAccentAdjust, // AdjustedAccentColor
    acAccentCustom, // CustomAccentColor
};

// The accent colour of the last refresh.
extern TColor AccentColor;
// AccentColor with its mean channel value pulled into 110..155, so white captions stay readable.
extern TColor AdjustedAccentColor;
// A colour an application may set; the program itself never changes it.
extern TColor CustomAccentColor;
// Time of the last refresh; empty before the first.
extern std::optional<QDateTime> LastCheck;

// Refreshes when due, then answers the colour of `accent` (0xD47800 for acNone).
TColor GetAccentColor(CAccentColor accent);

// Refreshes when LastCheck is empty or more than 30 whole seconds away from now, either way.
void CheckForUpdateAccent();

// Re-reads "AccentColor" from the registry; a missing value, or one of another type, gives the
// default accent 0xD77800.
void SyncAccentColor();

// Forgets the last refresh and the colours it read; the next colour asked for is read afresh.
void EndAccentCache();

// The clock the cache reads; tests install their own. An empty function restores the system clock.
void SetAccentClock(std::function<QDateTime()> clock);
