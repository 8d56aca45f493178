// CButton: when it is drawn. Before each paint the button re-applies the global preset, the
// accent colour and its preset and takes its frame colour; then it takes a snapshot of itself,
// which the drawing reads alone.

#include "button/Button.h"
#include "button/ButtonPaint.h"

#include "platform/graphics/Graphic.h"
#include "platform/graphics/QtColor.h"

#include <QPainter>

namespace {

// The platform has only the system's own visual style, whose colour for a value is its RGB.
TColor styleColor(TColor color)
{
    return ColorToRGB(color);
}

} // namespace

void CButton::Paint()
{
    if (!parentWidget())
        return;
    PrepareForPaint();
    FPrepared = true;
    repaint();
    FPrepared = false;
}

void CButton::paintEvent(QPaintEvent *)
{
    if (!parentWidget())
        return;
    if (!FPrepared)
        PrepareForPaint();
    const TBitmap frame = PaintButton(PaintOption());
    QPainter(this).drawImage(0, 0, frame.Image());
}

void CButton::PrepareForPaint()
{
    if (!FPreset.IgnoreGlobalSync)
        CheckForGlobalSync();
    ApplyAccentColor();
    ApplyPreset(FPreset);

    // The system style is one of those in which a synced frame takes the form's own colour.
    if (FPen.FormSyncedColor) {
        const QWidget *form = window();
        FPen.Color = fromQColor(form->palette().color(form->backgroundRole()));
    } else if (FParentColor) {
        FPen.Color = styleColor(Color());
    }
    // The second line keeps the caption's colour after the paint.
    if (FEnableSubText)
        FSubTextFont.SetColor(CaptionColor());
    if (TGraphic *picture = FBitmap.Graphic())
        picture->SetTransparent(true);
}

TColor CButton::CaptionColor() const
{
    if (!isEnabled() && FFlatBT)
        return FTextColors.BLine;
    const CButtonState from = FPreviousState, to = FState;
    const int progress = FAnimations.TimeProg;
    // A flat button writes in the colour its body would have if it were not flat.
    return FFlatBT ? FadeBrushColor(from, to, progress, false, false) : FadeFontColor(from, to, progress);
}

CButtonPaintOption CButton::PaintOption() const
{
    const CButtonState from = FPreviousState, to = FState;
    const int progress = FAnimations.TimeProg;
    CButtonPaintOption o;
    o.Width = width();
    o.Height = height();
    o.Enabled = isEnabled();

    o.Frame = FPen.Color;
    if (FPen.EnableAlternativeColors && to == CButtonState::mbsDown)
        o.Frame = FPen.AltPressColor;
    else if (FPen.EnableAlternativeColors && to == CButtonState::mbsEnter)
        o.Frame = FPen.AltHoverColor;
    o.Background = styleColor(Color());
    o.PenWidth = FPen.Width;
    o.Body = FadeBrushColor(from, to, progress, FFlatBT, false);
    o.Flat = FFlatBT;
    if (FGradientSet.Enabled)
        o.GradientTo = FadeBrushColor(from, to, progress, false, true);
    o.RoundTransparent = FTransparent;
    o.RoundAmount = FRoundAmount;
    o.ShrinkX = ShX;
    o.ShrinkY = ShY;

    o.Font = FFont;
    o.Font.SetColor(CaptionColor());
    o.ShowCaption = FEnableCaption;
    o.Text = FText;
    if (FFontAutoSize.Enabled)
        o.FontAutoSize = CButtonPaintOption::AutoSize{.Max = FFontAutoSize.Max, .Min = FFontAutoSize.Min};
    o.SubTextEnabled = FEnableSubText;
    o.SubText = FSubText;
    o.SubTextFont = FSubTextFont;
    o.Align = FAlign;
    o.ImageLayout = FImageLayout;
    o.TextWallSpacing = FTxtWSpace;

    o.Icon = FCIcon;
    o.SegoeIcon = FSegoeIcon;
    o.SegoeMetro = FSegoeMetro;
    o.Picture = FBitmap.Graphic();
    o.IconFitSurface = const_cast<CButton *>(this);

    o.UnderLine = FUnderLine.Enable();
    o.UnderLineRound = FUnderLine.UnderLineRound();
    o.UnderLineThickness = FUnderLine.UnderLineThicknes();
    o.UnderLineColor = FColors.BLine;
    return o;
}
