#pragma once

#include "button/ButtonStateColors.h"
#include "platform/system/Colors.h"

// A colour per state, and the underline colour (for caption colours: the caption of a disabled
// flat button).
class CButtonColors : public CButtonStateColors
{
public:
    using CButtonStateColors::CButtonStateColors;

    TColor BLine = 0;
};
