/*
 * Setters that store one underline value first and then call PaintOwner, so that the redraw reads
 * the new value.
 */
#include "button/ButtonUnderLine.h"

void CButtonUnderLine::SetUline(bool Value)
{
    FUnderLn = Value;
    PaintOwner();
}

void CButtonUnderLine::SetULRound(bool Value)
{
    FUnderLnRound = Value;
    PaintOwner();
}

void CButtonUnderLine::SetUlThick(int Value)
{
    FUnderThick = Value;
    PaintOwner();
}
