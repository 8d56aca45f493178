#pragma once

#include "button/ButtonEnums.h"
#include "platform/system/Colors.h"

// The preset a button can be told to follow instead of its own: with Sync its kind and colour
// replace the button's unless the button ignores it; cbprGlobalApplyColor takes its colour. The
// program itself keeps the default, under which nothing follows it.
struct CGlobalPreset
{
    bool Sync = false;
    CButtonPreset Kind = CButtonPreset::cbprFluent;
    TColor Color = clBlue;
};
