#pragma once

#include "button/ButtonEnums.h"
#include "button/MPersistent.h"
#include "platform/system/Colors.h"

// The button's preset: which look it takes at every paint, and the colour the look starts from.
class CButtonPresets : public TMPersistent
{
public:
    using TMPersistent::TMPersistent;
    bool Paint() const { return PaintOwner(); }

    TColor Color = 0;
    CButtonPreset Kind = CButtonPreset::cbprCustom;
    bool PenColorAuto = false;
    bool ApplyOnce = false;
    bool IgnoreGlobalSync = false;
};
