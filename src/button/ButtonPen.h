#pragma once

#include "platform/system/Colors.h"

// The frame around the body, and the corners outside a rounded body.
struct CButtonPen
{
    bool operator==(const CButtonPen &) const = default;

    TColor Color = 0;
    int Width = 0;
    bool EnableAlternativeColors = false;
    bool FormSyncedColor = false;
    TColor AltPressColor = 0;
    TColor AltHoverColor = 0;
    bool GlobalPresetExcept = false;
};
