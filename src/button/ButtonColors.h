#pragma once

#include "button/ButtonStateColors.h"
#include "platform/system/Colors.h"

// A colour per state, and the underline colour (for caption colours: the caption of a disabled
// flat button).
struct CButtonColors : CButtonStateColors
{
    bool operator==(const CButtonColors &) const = default;

    TColor BLine = 0;
};
