/*
 * Measures and paints the theme's tooltip windows. CalcHintRect sizes the window around the
 * wrapped text, and Paint later takes the same margins off again, so both must use the same
 * spacing and border thickness. The light and dark classes differ only in the two colours they
 * copy on construction; the text colour is worked out from the background at each paint.
 */
#include "fluent/Tooltip.h"
#include "platform/graphics/DrawText.h"
#include "theme/ColorArithmetic.h"

FXCustomTooltip::FXCustomTooltip(QWidget *aOwner) : THintWindow(aOwner)
{
    Font.SetName("Segoe UI");
    Font.SetSize(8);
}

void FXCustomTooltip::CreateParams(TCreateParams &Params)
{
    THintWindow::CreateParams(Params);
    Params.Border = false;
    // Only ever clears the flag; with ShowShadow on, the base class's choice stands.
    if (!FShowShadow)
        Params.DropShadow = false;
}

TRect FXCustomTooltip::CalcHintRect(int MaxWidth, const QString &AHint, void *)
{
    TCanvas canvas(this);
    canvas.Font = Font;
    TRect R{0, 0, MaxWidth, 0};
    // DT_CALCRECT draws nothing and fits R to the text instead. A text of 100 by 20 then becomes a
    // window of 118 by 34.
    DrawText(canvas, AHint, R,
             DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | (isRightToLeft() ? DT_RTLREADING : 0u));
    R.Right += (HORZ_SPACE + FBorderThickness) * 2;
    R.Bottom += (VERT_SPACE + FBorderThickness) * 2;
    return R;
}

void FXCustomTooltip::Paint(TCanvas &Canvas)
{
    const int w = width(), h = height();
    Canvas.Brush.Style = TBrushStyle::bsSolid;
    Canvas.Brush.Color = FBackColor;
    Canvas.FillRect(TRect{0, 0, w, h});
    // The outline is drawn with a clear brush so that it leaves the background just filled alone.
    Canvas.Brush.Style = TBrushStyle::bsClear;
    DrawBorder(Canvas, TRect{0, 0, w, h}, FBorderColor, FBorderThickness, 5);

    Canvas.Font = Font;
    Canvas.Font.SetColor(GetTextColorFromBackground(FBackColor));
    const int dx = HORZ_SPACE + FBorderThickness, dy = VERT_SPACE + FBorderThickness;
    TRect text{dx, dy, w - dx, h - dy};
    DrawText(Canvas, Caption(), text, DT_WORDBREAK | DT_END_ELLIPSIS | DT_VCENTER);
}

void FXCustomTooltip::NCPaint(TCanvas &) {}

FXLightTooltip::FXLightTooltip(QWidget *aOwner, const FXCompleteColorSets &Colors) : FXCustomTooltip(aOwner)
{
    FBackColor = Colors.LightBackGround;
    FBorderColor = Colors.LightBackGroundInterior;
}

FXDarkTooltip::FXDarkTooltip(QWidget *aOwner, const FXCompleteColorSets &Colors) : FXCustomTooltip(aOwner)
{
    FBackColor = Colors.DarkBackGround;
    FBorderColor = Colors.DarkBackGroundInterior;
}

void DrawBorder(TCanvas &Canvas, const TRect &R, TColor Color, std::uint8_t Thickness, std::int32_t Roundness)
{
    if (Thickness == 0)
        return;
    // The pen is centred on its path, so the path moves inward by about half the thickness. An
    // even pen cannot be centred exactly, so its far side moves one pixel less: thickness 4 gives
    // TL 2 and BR 1.
    const int TL = Thickness / 2;
    const int BR = Thickness % 2 == 0 ? TL - 1 : TL;
    Canvas.Pen = TPen{Color, Thickness, TPenStyle::psSolid};
    if (Roundness > 0)
        Canvas.RoundRect(TL, TL, R.Width() - BR, R.Height() - BR, Roundness, Roundness);
    else
        Canvas.Rectangle(TL, TL, R.Width() - BR, R.Height() - BR);
}
