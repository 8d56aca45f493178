/*
 * Computes the positions of caption, second line and icon from measured sizes alone, with no state
 * kept between calls. The vertical pass places the caption and derives the icon and second line
 * from it. The horizontal pass depends on both icon side and alignment, and the second line is
 * aligned last because it may need the caption's left edge. Nothing is clamped, so content wider
 * than the button can get a negative left.
 */
#include "button/ButtonLayout.h"

CButtonLayout LayoutButton(const CButtonLayoutInput &in)
{
    using enum CPosition;
    using enum TAlignment;
    // The 1 is a fixed one-pixel margin; it does not follow the frame width.
    const int W = in.W, H = in.H, WS = in.WS, SC = in.SC;
    const int TWidth = in.TWidth, IWidth = in.IWidth, IHeight = in.IHeight, SHeight = in.SHeight;
    CButtonLayout out;

    switch (in.ImageLayout) {
    case cpLeft:
    case cpRight:
        out.TTop = H / 2 - in.THeight / 2 - SHeight / 2;
        out.ITop = out.TTop;
        break;
    case cpTop:
        // With H 60, THeight 16, IHeight 20, SC 4 and no second line, the caption starts at 30 - 8
        // + 10 = 32 and the icon at 32 - 4 - 20 = 8.
        out.TTop = H / 2 - in.THeight / 2 + IHeight / 2 - SHeight / 2;
        out.ITop = out.TTop - SC - IHeight;
        break;
    case cpBottom:
        out.TTop = H / 2 - in.THeight / 2 - IHeight / 2 - SHeight / 2;
        out.ITop = out.TTop + SC + IHeight + SHeight;
        break;
    }
    out.STop = out.TTop + SHeight;

    switch (in.ImageLayout) {
    case cpLeft:
        if (in.Align == taLeftJustify) {
            // With WS 5, SC 4 and IWidth 16 the icon starts at 10 and ends at 26, and the caption
            // follows at 30.
            out.TLeft = 1 + WS + 2 * SC + IWidth;
            out.ILeft = 1 + WS + SC;
        } else {
            out.TLeft =
                in.Align == taRightJustify ? W - 1 - WS - SC - TWidth : W / 2 - TWidth / 2 + IWidth / 2;
            out.ILeft = out.TLeft - IWidth - SC;
        }
        break;
    case cpRight:
        if (in.Align == taRightJustify) {
            out.TLeft = W - 1 - WS - 2 * SC - TWidth - IWidth;
            out.ILeft = W - 1 - WS - SC - IWidth;
        } else {
            out.TLeft = in.Align == taLeftJustify ? 1 + WS + SC : W / 2 - TWidth / 2 - IWidth / 2;
            out.ILeft = out.TLeft + TWidth + SC;
        }
        break;
    case cpTop:
    case cpBottom:
        switch (in.Align) {
        case taLeftJustify:
            out.TLeft = 1 + WS + SC;
            out.ILeft = 1 + WS + SC;
            break;
        case taRightJustify:
            out.TLeft = W - 1 - WS - SC - TWidth;
            out.ILeft = W - 1 - WS - SC - IWidth;
            break;
        case taCenter:
            out.TLeft = W / 2 - TWidth / 2;
            out.ILeft = W / 2 - IWidth / 2;
            break;
        }
        break;
    }

    switch (in.Align) {
    case taLeftJustify:
        out.SLeft = out.TLeft;
        break;
    case taRightJustify:
        // Lines up the right edges of both lines.
        out.SLeft = out.TLeft + TWidth - in.SWidth;
        break;
    case taCenter:
        out.SLeft = W / 2 - in.SWidth / 2;
        break;
    }
    return out;
}
