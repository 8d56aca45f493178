#pragma once

#include "button/MPersistent.h"
#include "platform/Colors.h"

// The second colour per state of a body drawn as a horizontal gradient.
class CButtonGradientSet : public TMPersistent
{
public:
    using TMPersistent::TMPersistent;
    bool Paint() const { return PaintOwner(); }

    TColor Enter = 0;
    TColor Leave = 0;
    TColor Down = 0;
    bool Enabled = false;
};
