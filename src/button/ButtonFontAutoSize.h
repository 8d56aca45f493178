#pragma once

#include "button/MPersistent.h"

// A caption size that follows the button's width, within bounds.
class CButtonFontAutoSize : public TMPersistent
{
public:
    using TMPersistent::TMPersistent;
    bool Paint() const { return PaintOwner(); }

    bool Enabled = false;
    int Max = 0; // -1: no bound
    int Min = 0; // -1: no bound
};
