#pragma once

#include "platform/window/HintWindow.h"
#include "theme/ColorSets.h"

#include <cstdint>

// A flat tooltip window: a solid background, a thin rounded border one shade off it and text
// chosen for contrast, 7 pixels from the border at the sides and 5 at top and bottom; no frame,
// and the window system's drop shadow unless ShowShadow is off.
class FXCustomTooltip : public THintWindow
{
public:
    explicit FXCustomTooltip(QWidget *aOwner);

    static constexpr std::uint8_t VERT_SPACE = 5;
    static constexpr std::uint8_t HORZ_SPACE = 7;

    // The text wrapped at MaxWidth, plus spacing and border: 18 wider and 14 taller than the text.
    TRect CalcHintRect(int MaxWidth, const QString &AHint, void *AData) override;
    void CreateParams(TCreateParams &Params) override;

    bool ShowShadow() const { return FShowShadow; }
    std::uint8_t BorderThickness() const { return FBorderThickness; }
    TColor BorderColor() const { return FBorderColor; }
    TColor BackColor() const { return FBackColor; }

protected:
    void Paint(TCanvas &Canvas) override;
    // No frame is drawn around the window.
    void NCPaint(TCanvas &Canvas) override;

    bool FShowShadow = true;
    std::uint8_t FBorderThickness = 2;
    TColor FBorderColor = clBlack;
    TColor FBackColor = clBlack;
};

// The light pair of the tooltip colours (the theme manager's ToolTip), read when the window is made.
class FXLightTooltip : public FXCustomTooltip
{
public:
    FXLightTooltip(QWidget *aOwner, const FXCompleteColorSets &Colors);
};

// The dark pair of the tooltip colours (the theme manager's ToolTip), read when the window is made.
class FXDarkTooltip : public FXCustomTooltip
{
public:
    FXDarkTooltip(QWidget *aOwner, const FXCompleteColorSets &Colors);
};

// Outlines a shape of R's size at the canvas origin (R's position is not used) with a pen of
// Thickness pixels in Color, inside the edges: thickness 1 from (0, 0) to (width, height), 2 from
// (1, 1) to (width, height), 3 from (1, 1) to (width - 1, height - 1). Roundness above 0 rounds the
// corners by an ellipse of that size. Nothing for thickness 0. Uses the canvas's current brush.
void DrawBorder(TCanvas &Canvas, const TRect &R, TColor Color, std::uint8_t Thickness,
                std::int32_t Roundness);
