#pragma once

#include "button/ButtonEnums.h"
#include "platform/system/Colors.h"

// The button's preset: which look it takes whenever its look is computed, and the colour the look
// starts from.
struct CButtonPresets
{
    bool operator==(const CButtonPresets &) const = default;

    TColor Color = 0;
    CButtonPreset Kind = CButtonPreset::cbprCustom;
    bool PenColorAuto = false;
    bool ApplyOnce = false;
    bool IgnoreGlobalSync = false;
};
