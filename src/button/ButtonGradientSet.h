#pragma once

#include "button/ButtonStateColors.h"

// The second colour per state of a body drawn as a horizontal gradient.
class CButtonGradientSet : public CButtonStateColors
{
public:
    using CButtonStateColors::CButtonStateColors;

    bool Enabled = false;
};
