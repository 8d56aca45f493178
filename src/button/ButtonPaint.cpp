// CButton: drawing. Every paint draws the whole button from its properties into an off-screen
// bitmap, scales that into a second one (the press shrink) and shows the result in one copy.
//
//   1. Paint and the paint event     when drawing happens and what it writes back first
//   2. Glyphs and greys              ClrGray, the built-in icon glyphs
//   3. The image                     body, caption, icon or picture, underline, corners

#include "button/Button.h"
#include "button/ButtonLayout.h"
#include "platform/graphics/QtColor.h"

#include "drawing/FontFit.h"
#include "drawing/Gradient.h"
#include "drawing/HighQualityDraw.h"
#include "theme/ColorArithmetic.h"

#include <QPainter>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr char32_t noEntrySign = 0x1F6AB;

// Rounds to the nearest integer, halves to even; empty when the value is no number or too large,
// which is where the picture arithmetic fails.
std::optional<int> roundChecked(double value)
{
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
        rounded > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

QString codePoint(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

QString iconGlyph(CButtonIcon icon, const QString &segoeIcon)
{
    using enum CButtonIcon;
    const QString space = QStringLiteral(" ");
    switch (icon) {
    case cicNone:
        return {};
    case cicSegoeFluent:
        return segoeIcon;
    case cicYes:
        return codePoint(0x2714);
    case cicNo:
        return codePoint(0x274C);
    case cicTrueYes:
        return codePoint(0x2705) + space;
    case cicNoAllow:
        return codePoint(0x1F6AB);
    case cicQuestion:
        return codePoint(0x2754) + space;
    case cicWarning:
        return codePoint(0x26A0);
    case cicStart:
        return codePoint(0x27A4);
    case cicNext:
        return codePoint(0x1405);
    case cicBack:
        return codePoint(0x140A);
    case cicUp:
        return codePoint(0x1403);
    case cicDown:
        return codePoint(0x1401);
    case cicArrow:
        return codePoint(0x279C);
    case cicEnter:
        return codePoint(0x27A5);
    case cicRetry:
        return codePoint(0x1F501);
    case cicDownload:
        return codePoint(0x25BC) + space;
    case cicUpload:
        return codePoint(0x25B2);
    case cicSearch:
        return codePoint(0x1F50E);
    case cicSearchL:
        return codePoint(0x1F50D);
    }
    return {};
}

// The platform has only the system's own visual style, whose colour for a value is its RGB.
TColor styleColor(TColor color)
{
    return ColorToRGB(color);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// 1. Paint and the paint event
// ---------------------------------------------------------------------------------------------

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
    const TBitmap frame = RenderBitmap();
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
}

// ---------------------------------------------------------------------------------------------
// 2. Glyphs and greys
// ---------------------------------------------------------------------------------------------

TColor ClrGray(TColor clr)
{
    const TColor rgb = ColorToRGB(clr);
    const int m = (colorRed(rgb) + colorGreen(rgb) + colorBlue(rgb)) / 3;
    return makeColor(m, m, m);
}

// ---------------------------------------------------------------------------------------------
// 3. The image
// ---------------------------------------------------------------------------------------------

// The quantities of one paint that the image block works on.
struct CButtonPlacement
{
    QString TText;
    int SC = 0;
    int TWidth = 0, THeight = 0;
    int SWidth = 0, SHeight = 0;
    int IWidth = 0, IHeight = 0;
    int TLeft = 0, TTop = 0, SLeft = 0, STop = 0, ILeft = 0, ITop = 0;
};

TBitmap CButton::RenderBitmap()
{
    const int W = width();
    const int H = height();
    const bool disabled = !isEnabled();
    const CButtonState from = FPreviousState, to = FState;
    const int progress = FAnimations.TimeProg;

    TBitmap drawcanv(W, H);
    TCanvas &canvas = drawcanv.Canvas();
    TColor frameColor = FPen.Color;
    if (FPen.EnableAlternativeColors && to == CButtonState::mbsDown)
        frameColor = FPen.AltPressColor;
    else if (FPen.EnableAlternativeColors && to == CButtonState::mbsEnter)
        frameColor = FPen.AltHoverColor;
    canvas.Brush.Color = frameColor;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(TRect{0, 0, W, H});

    canvas.Font = FFont;
    canvas.Brush.Color = FadeBrushColor(from, to, progress, false, false);
    canvas.Font.SetColor(FadeFontColor(from, to, progress));
    if (FFlatBT) {
        canvas.Font.SetColor(canvas.Brush.Color);
        canvas.Brush.Color = FadeBrushColor(from, to, progress, true, false);
    }
    const TRect DRect{FPen.Width, FPen.Width, W - FPen.Width, H - FPen.Width};
    if (disabled) {
        if (FFlatBT)
            canvas.Font.SetColor(FTextColors.BLine);
        else
            canvas.Brush.Color = ClrGray(canvas.Brush.Color);
    }
    if (FGradientSet.Enabled)
        GradHorizontal(canvas, DRect, canvas.Brush.Color, FadeBrushColor(from, to, progress, false, true));
    else
        canvas.FillRect(DRect);

    if (FFontAutoSize.Enabled) {
        // An empty caption measures 0 wide; the font then keeps its size.
        const int textWidth = canvas.TextExtent(FText).width();
        if (textWidth > 0) {
            int size = static_cast<int>(7.0 * (W - 1) / textWidth);
            if (FFontAutoSize.Max != -1 && size > FFontAutoSize.Max)
                size = FFontAutoSize.Max;
            if (FFontAutoSize.Min != -1 && size < FFontAutoSize.Min)
                size = FFontAutoSize.Min;
            canvas.Font.SetSize(size);
        }
    }

    CButtonPlacement p;
    p.TText = FEnableCaption ? FText : QString();
    p.SC = FEnableCaption ? 5 : 0;
    const QSize textExtent = canvas.TextExtent(p.TText);
    p.TWidth = textExtent.width();
    p.THeight = textExtent.height();
    p.IHeight = p.THeight;
    if (FEnableSubText) {
        FSubTextFont.SetColor(canvas.Font.Color());
        const QSize subExtent = canvas.TextExtent(FSubText);
        p.SWidth = subExtent.width();
        p.SHeight = subExtent.height();
    }

    canvas.Brush.Style = TBrushStyle::bsClear;
    if (disabled)
        canvas.Font.SetColor(ClrGray(canvas.Font.Color()));
    const QString IcoText = iconGlyph(FCIcon, FSegoeIcon);

    if (!DrawImageBlock(canvas, p, IcoText))
        p.TText = codePoint(noEntrySign) + p.TText;

    canvas.TextOut(p.TLeft, p.TTop, p.TText);
    if (FEnableSubText) {
        canvas.Font = FSubTextFont;
        canvas.TextOut(p.SLeft, p.STop, FSubText);
    }

    if (FUnderLine.Enable()) {
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.Brush.Color = FColors.BLine;
        const int T = FUnderLine.UnderLineThicknes();
        if (FUnderLine.UnderLineRound()) {
            canvas.Pen.Color = disabled ? ClrGray(FColors.BLine) : FColors.BLine;
            canvas.Pen.Width = T;
            canvas.Pen.Style = TPenStyle::psSolid;
            canvas.Brush.Style = TBrushStyle::bsClear;
            // Only the bottom edge and lower corners fall inside: a rounded bar along the bottom.
            canvas.RoundRect(-(T / 2), -T, W + T / 2, H - FPen.Width, FRoundAmount, 3 * FRoundAmount);
        } else {
            canvas.FillRect(
                TRect{FPen.Width, H - static_cast<int>(H / 50.0 * T), W - FPen.Width, H - FPen.Width});
        }
    }

    if (FTransparent) {
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Pen.Color = frameColor;
        canvas.Pen.Width = 1;
        // Nested outlines paint the corners outside a rounded body in the frame colour.
        for (int I = 0; I <= FRoundAmount; ++I)
            canvas.RoundRect(0, 0, W, H, I, I);
    }
    canvas.Release();

    // Unshrunk, the image covers the second bitmap one to one: it is the result as it is.
    if (ShX == 0 && ShY == 0)
        return drawcanv;
    const TRect CRect{ShX / 2, ShY / 2, W - static_cast<int>(std::nearbyint(ShX / 2.0)),
                      H - static_cast<int>(std::nearbyint(ShY / 2.0))};
    TBitmap lastcanv(W, H);
    lastcanv.Canvas().Brush.Color = styleColor(Color());
    lastcanv.Canvas().Brush.Style = TBrushStyle::bsSolid;
    lastcanv.Canvas().FillRect(TRect{0, 0, W, H});
    DrawHighQuality(lastcanv.Canvas(), CRect, drawcanv, 255, false);
    lastcanv.Canvas().Release();
    return lastcanv;
}

bool CButton::DrawImageBlock(TCanvas &canvas, CButtonPlacement &p, const QString &IcoText)
{
    const int W = width();
    const int H = height();
    const TGraphic *picture = FBitmap.Graphic();

    if (p.IHeight == 0)
        p.IHeight = static_cast<int>(std::nearbyint(H / 1.2));
    if (picture) {
        const double pw = picture->Width(), ph = picture->Height();
        const std::optional<int> iw = roundChecked(pw / (ph / p.IHeight));
        if (!iw)
            return false;
        p.IWidth = *iw;
        if (W - 2 * FPen.Width < p.IWidth) {
            p.IWidth = static_cast<int>(std::nearbyint(W / 1.2));
            const std::optional<int> ih = roundChecked(ph / (pw / p.IWidth));
            if (!ih)
                return false;
            p.IHeight = *ih;
        }
    } else {
        p.IWidth = 0;
    }
    if (p.IWidth == 0)
        p.IWidth = p.IHeight;
    const bool vertical = FImageLayout == CPosition::cpTop || FImageLayout == CPosition::cpBottom;
    if (vertical && !picture && !p.TText.isEmpty()) {
        p.IWidth += p.IWidth / 2;
        p.IHeight += p.IHeight / 2;
    }
    if (FCIcon == CButtonIcon::cicNone && !picture) {
        p.IWidth = 0;
        p.IHeight = 0;
        p.SC = 0;
    }

    const CButtonLayout layout = LayoutButton({.W = W,
                                               .H = H,
                                               .WS = FTxtWSpace,
                                               .SC = p.SC,
                                               .TWidth = p.TWidth,
                                               .THeight = p.THeight,
                                               .SWidth = p.SWidth,
                                               .SHeight = p.SHeight,
                                               .IWidth = p.IWidth,
                                               .IHeight = p.IHeight,
                                               .ImageLayout = FImageLayout,
                                               .Align = FAlign});
    p.TLeft = layout.TLeft;
    p.TTop = layout.TTop;
    p.STop = layout.STop;
    p.SLeft = layout.SLeft;
    p.ILeft = layout.ILeft;
    p.ITop = layout.ITop;
    if (p.TText.isEmpty()) {
        p.ILeft = W / 2 - p.IWidth / 2;
        p.ITop = H / 2 - p.IHeight / 2;
    }

    if (picture) {
        FBitmap.Graphic()->SetTransparent(true);
        const std::uint8_t BOpacity = isEnabled() ? 255 : 100;
        DrawHighQuality(canvas, TRect{p.ILeft, p.ITop, p.ILeft + p.IWidth, p.ITop + p.IHeight}, *picture,
                        BOpacity, false);
    } else if (!IcoText.isEmpty()) {
        const TFont remembered = canvas.Font;
        canvas.Font = TFont();
        if (FCIcon == CButtonIcon::cicSegoeFluent)
            canvas.Font.SetName(FSegoeMetro ? QStringLiteral("Segoe MDL2 Assets")
                                            : QStringLiteral("Segoe Fluent Icons"));
        canvas.Font.SetColor(remembered.Color());
        // Fitted in the window's own font, which is the default font, not the icon font.
        TCanvas windowCanvas(this);
        canvas.Font.SetSize(GetMaxFontSize(windowCanvas, IcoText, p.IWidth, p.IHeight));
        const QSize glyph = canvas.TextExtent(IcoText);
        p.ILeft = p.TText.isEmpty() ? W / 2 - glyph.width() / 2 : p.ILeft + (p.IWidth - glyph.width()) / 2;
        p.ITop += (p.IHeight - glyph.height()) / 2;
        canvas.TextOut(p.ILeft, p.ITop, IcoText);
        canvas.Font = remembered;
    }
    return true;
}
