#pragma once

#include "platform/system/Colors.h"
#include "platform/system/RegistryReader.h"
#include "platform/system/SettingNames.h"

// The accent colour used when the system stores none.
constexpr TColor DefaultAccentColor = 0xD77800;

// Major version plus minor version / 10: 6.1 on Windows 7, 10.0 on Windows 10 and 11 and elsewhere.
float GetNTKernelVersion();

// True unless "AppsUseLightTheme" is 1; a missing value, or one that is not a 32-bit number,
// means light.
bool GetAppsUseDarkTheme(RegistryReader &Settings);

// "AccentColor" (0xAABBGGRR) modulo 0xFF000000 — a remainder, not a mask: only a top byte of 0xFF
// goes, and other top bytes make a system colour. 0xD77800 when missing or not a 32-bit number.
// brightencolor adds 50 to each channel (ChangeColorLight).
TColor GetAccentColor(RegistryReader &Settings, bool brightencolor);
