#pragma once

#include "button/ButtonEnums.h"
#include "platform/system/Colors.h"

// A colour per state: the common part of the button's colour groups.
struct CButtonStateColors
{
    // The colour of `state`; white for a value outside the three.
    TColor OfState(CButtonState state) const
    {
        switch (state) {
        case CButtonState::mbsLeave:
            return Leave;
        case CButtonState::mbsEnter:
            return Enter;
        case CButtonState::mbsDown:
            return Down;
        }
        return clWhite;
    }
    bool operator==(const CButtonStateColors &) const = default;

    TColor Enter = 0;
    TColor Leave = 0;
    TColor Down = 0;
};
