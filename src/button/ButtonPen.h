#pragma once

#include "button/MPersistent.h"
#include "platform/system/Colors.h"

// The frame around the body, and the corners outside a rounded body.
class CButtonPen : public TMPersistent
{
public:
    using TMPersistent::TMPersistent;
    bool Paint() const { return PaintOwner(); }

    TColor Color = 0;
    int Width = 0;
    bool EnableAlternativeColors = false;
    bool FormSyncedColor = false;
    TColor AltPressColor = 0;
    TColor AltHoverColor = 0;
    bool GlobalPresetExcept = false;
};
