#pragma once

#include "button/MPersistent.h"
#include "platform/Colors.h"

// A colour per state, and the underline colour (for caption colours: the caption of a disabled
// flat button).
class CButtonColors : public TMPersistent
{
public:
    using TMPersistent::TMPersistent;
    bool Paint() const { return PaintOwner(); }

    TColor Enter = 0;
    TColor Leave = 0;
    TColor Down = 0;
    TColor BLine = 0;
};
