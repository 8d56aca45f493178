/*
 * Picks the colour stored for a button state; a value outside the three states gives white.
 */
#include "button/ButtonStateColors.h"

TColor CButtonStateColors::OfState(CButtonState state) const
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
