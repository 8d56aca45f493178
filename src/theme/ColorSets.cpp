/*
 * Constructors that settle a palette's colours: FocusControl picks both backgrounds of
 * FXColorSets, and DarkColor picks which half of it an FXColorSet copies, the accent being shared.
 */
#include "theme/ColorSets.h"

FXColorSets::FXColorSets(bool FocusControl)
    : LightBackGround(FocusControl ? 0xFBFBFB : 0xF3F3F3), DarkBackGround(FocusControl ? 0x2B2B2B : 0x202020)
{
}

FXColorSet::FXColorSet(TColor AAccent, TColor ABackGround, TColor AForeGround)
    : Accent(AAccent), BackGround(ABackGround), ForeGround(AForeGround)
{
}

FXColorSet::FXColorSet(const FXColorSets &Colors, bool DarkColor)
    : Accent(Colors.Accent), BackGround(DarkColor ? Colors.DarkBackGround : Colors.LightBackGround),
      ForeGround(DarkColor ? Colors.DarkForeGround : Colors.LightForeGround)
{
}
