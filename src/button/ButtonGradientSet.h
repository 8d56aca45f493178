#pragma once

#include "button/ButtonStateColors.h"

// The second colour per state of a body drawn as a horizontal gradient.
struct CButtonGradientSet : CButtonStateColors
{
    bool operator==(const CButtonGradientSet &) const = default;

    bool Enabled = false;
};
