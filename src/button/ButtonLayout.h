#pragma once

#include "button/ButtonEnums.h"

// Where one paint puts the caption, the second line and the icon or picture box, from their
// measured sizes. Halved terms are truncated each on its own, as integer halving does.
struct CButtonLayoutInput
{
    int W = 0, H = 0;            // the button
    int WS = 0;                  // TextWallSpacing: margin between the edge and caption or icon
    int SC = 0;                  // gap between icon and caption
    int TWidth = 0, THeight = 0; // caption extent
    int SWidth = 0, SHeight = 0; // second-line extent
    int IWidth = 0, IHeight = 0; // icon or picture box
    CPosition ImageLayout = CPosition::cpLeft;
    TAlignment Align = TAlignment::taCenter;
};

struct CButtonLayout
{
    int TLeft = 0, TTop = 0;
    int SLeft = 0, STop = 0;
    int ILeft = 0, ITop = 0;

    friend bool operator==(const CButtonLayout &, const CButtonLayout &) = default;
};

CButtonLayout LayoutButton(const CButtonLayoutInput &in);
