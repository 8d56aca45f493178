#pragma once

#include "platform/system/Colors.h"

// The twelve colours a custom title bar is drawn in; the defaults are the window system's light
// caption colours.
struct TCaptionColors
{
    TColor Background = 0xFFFFFF;
    TColor InactiveBackground = 0xFFFFFF;
    TColor ButtonBackground = 0xFFFFFF;
    TColor ButtonHoverBackground = 0xE5E5E5;
    TColor ButtonInactiveBackground = 0xFFFFFF;
    TColor ButtonPressedBackground = 0xCACACA;
    TColor Foreground = 0x000000;
    TColor ButtonForeground = 0x000000;
    TColor ButtonHoverForeground = 0x000000;
    TColor InactiveForeground = 0x999999;
    TColor ButtonInactiveForeground = 0x999999;
    TColor ButtonPressedForeground = 0x000000;
};
