// Drawing the button from its snapshot. Every paint draws the whole button into an off-screen
// bitmap and scales that into a second one (the press shrink); the caller shows the result in
// one copy.
//
//   1. Glyphs                  the built-in icon glyphs
//   2. The image               body, caption, icon or picture, underline, corners, focus ring

#include "button/ButtonPaint.h"
#include "button/ButtonLayout.h"
#include "platform/graphics/QtColor.h"

#include "drawing/FontFit.h"
#include "drawing/Gradient.h"
#include "drawing/HighQualityDraw.h"
#include "platform/graphics/Graphic.h"
#include "theme/ColorArithmetic.h"

#include <cmath>
#include <limits>
#include <optional>

// ---------------------------------------------------------------------------------------------
// 1. Glyphs
// ---------------------------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------------------------
// 2. The image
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

// Sizes and places the icon or picture and the texts, and draws the icon or picture; false
// when the picture's arithmetic fails, leaving what is not yet placed as it was.
bool drawImageBlock(const CButtonPaintOption &o, TCanvas &canvas, CButtonPlacement &p, const QString &IcoText)
{
    const int W = o.Width;
    const int H = o.Height;
    const TGraphic *picture = o.Picture;

    if (p.IHeight == 0)
        p.IHeight = static_cast<int>(std::nearbyint(H / 1.2));
    if (picture) {
        const double pw = picture->Width(), ph = picture->Height();
        const std::optional<int> iw = roundChecked(pw / (ph / p.IHeight));
        if (!iw)
            return false;
        p.IWidth = *iw;
        if (W - 2 * o.PenWidth < p.IWidth) {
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
    const bool vertical = o.ImageLayout == CPosition::cpTop || o.ImageLayout == CPosition::cpBottom;
    if (vertical && !picture && !p.TText.isEmpty()) {
        p.IWidth += p.IWidth / 2;
        p.IHeight += p.IHeight / 2;
    }
    if (o.Icon == CButtonIcon::cicNone && !picture) {
        p.IWidth = 0;
        p.IHeight = 0;
        p.SC = 0;
    }

    const CButtonLayout layout = LayoutButton({.W = W,
                                               .H = H,
                                               .WS = o.TextWallSpacing,
                                               .SC = p.SC,
                                               .TWidth = p.TWidth,
                                               .THeight = p.THeight,
                                               .SWidth = p.SWidth,
                                               .SHeight = p.SHeight,
                                               .IWidth = p.IWidth,
                                               .IHeight = p.IHeight,
                                               .ImageLayout = o.ImageLayout,
                                               .Align = o.Align});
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
        const std::uint8_t BOpacity = o.Enabled ? 255 : 100;
        DrawHighQuality(canvas, TRect{p.ILeft, p.ITop, p.ILeft + p.IWidth, p.ITop + p.IHeight}, *picture,
                        BOpacity, false);
    } else if (!IcoText.isEmpty()) {
        const TFont remembered = canvas.Font;
        canvas.Font = TFont();
        if (o.Icon == CButtonIcon::cicSegoeFluent)
            canvas.Font.SetName(o.SegoeMetro ? QStringLiteral("Segoe MDL2 Assets")
                                             : QStringLiteral("Segoe Fluent Icons"));
        canvas.Font.SetColor(remembered.Color());
        // Fitted in the window's own font, which is the default font, not the icon font.
        TCanvas windowCanvas(o.IconFitSurface);
        canvas.Font.SetSize(GetMaxFontSize(windowCanvas, IcoText, p.IWidth, p.IHeight));
        const QSize glyph = canvas.TextExtent(IcoText);
        p.ILeft = p.TText.isEmpty() ? W / 2 - glyph.width() / 2 : p.ILeft + (p.IWidth - glyph.width()) / 2;
        p.ITop += (p.IHeight - glyph.height()) / 2;
        canvas.TextOut(p.ILeft, p.ITop, IcoText);
        canvas.Font = remembered;
    }
    return true;
}

// Two pixels along the edge in the text colour of the background around the button, which stand
// out from that background whatever the body's colour, and inside them one pixel of that
// background, which sets them off from the body. Rounded as the body's corners are.
void drawFocusRing(const CButtonPaintOption &o, TCanvas &canvas)
{
    const int W = o.Width, H = o.Height;
    const int round = o.RoundTransparent ? o.RoundAmount : 0;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen = TPen{GetTextColorFromBackground(o.Background), 2, TPenStyle::psSolid};
    canvas.RoundRect(1, 1, W, H, round, round);
    canvas.Pen = TPen{o.Background, 1, TPenStyle::psSolid};
    canvas.RoundRect(2, 2, W - 2, H - 2, round - 4, round - 4);
}

} // namespace

TBitmap PaintButton(const CButtonPaintOption &o)
{
    const int W = o.Width;
    const int H = o.Height;
    const bool disabled = !o.Enabled;

    TBitmap drawcanv(W, H, TPixelFormat::pf24bit, o.Scale);
    TCanvas &canvas = drawcanv.Canvas();
    canvas.Brush.Color = o.Frame;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(TRect{0, 0, W, H});

    canvas.Font = o.Font;
    canvas.Brush.Color = disabled && !o.Flat ? ClrGray(o.Body) : o.Body;
    const TRect DRect{o.PenWidth, o.PenWidth, W - o.PenWidth, H - o.PenWidth};
    if (o.GradientTo)
        GradHorizontal(canvas, DRect, canvas.Brush.Color, *o.GradientTo);
    else
        canvas.FillRect(DRect);

    if (o.FontAutoSize) {
        // An empty caption measures 0 wide; the font then keeps its size.
        const int textWidth = canvas.TextExtent(o.Text).width();
        if (textWidth > 0) {
            int size = static_cast<int>(7.0 * (W - 1) / textWidth);
            if (o.FontAutoSize->Max != -1 && size > o.FontAutoSize->Max)
                size = o.FontAutoSize->Max;
            if (o.FontAutoSize->Min != -1 && size < o.FontAutoSize->Min)
                size = o.FontAutoSize->Min;
            canvas.Font.SetSize(size);
        }
    }

    CButtonPlacement p;
    p.TText = o.ShowCaption ? o.Text : QString();
    p.SC = o.ShowCaption ? 5 : 0;
    const QSize textExtent = canvas.TextExtent(p.TText);
    p.TWidth = textExtent.width();
    p.THeight = textExtent.height();
    p.IHeight = p.THeight;
    if (o.SubTextEnabled) {
        const QSize subExtent = canvas.TextExtent(o.SubText);
        p.SWidth = subExtent.width();
        p.SHeight = subExtent.height();
    }

    canvas.Brush.Style = TBrushStyle::bsClear;
    if (disabled)
        canvas.Font.SetColor(ClrGray(canvas.Font.Color()));
    const QString IcoText = iconGlyph(o.Icon, o.SegoeIcon);

    if (!drawImageBlock(o, canvas, p, IcoText))
        p.TText = codePoint(noEntrySign) + p.TText;

    canvas.TextOut(p.TLeft, p.TTop, p.TText);
    if (o.SubTextEnabled) {
        canvas.Font = o.SubTextFont;
        canvas.TextOut(p.SLeft, p.STop, o.SubText);
    }

    if (o.UnderLine) {
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.Brush.Color = o.UnderLineColor;
        const int T = o.UnderLineThickness;
        if (o.UnderLineRound) {
            canvas.Pen.Color = disabled ? ClrGray(o.UnderLineColor) : o.UnderLineColor;
            canvas.Pen.Width = T;
            canvas.Pen.Style = TPenStyle::psSolid;
            canvas.Brush.Style = TBrushStyle::bsClear;
            // Only the bottom edge and lower corners fall inside: a rounded bar along the bottom.
            canvas.RoundRect(-(T / 2), -T, W + T / 2, H - o.PenWidth, o.RoundAmount, 3 * o.RoundAmount);
        } else {
            canvas.FillRect(
                TRect{o.PenWidth, H - static_cast<int>(H / 50.0 * T), W - o.PenWidth, H - o.PenWidth});
        }
    }

    if (o.RoundTransparent) {
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Pen.Color = o.Frame;
        canvas.Pen.Width = 1;
        // Nested outlines paint the corners outside a rounded body in the frame colour.
        for (int I = 0; I <= o.RoundAmount; ++I)
            canvas.RoundRect(0, 0, W, H, I, I);
    }
    if (o.FocusRing)
        drawFocusRing(o, canvas);
    canvas.Release();

    // Unshrunk, the image covers the second bitmap one to one: it is the result as it is.
    if (o.ShrinkX == 0 && o.ShrinkY == 0)
        return drawcanv;
    const TRect CRect{o.ShrinkX / 2, o.ShrinkY / 2, W - static_cast<int>(std::nearbyint(o.ShrinkX / 2.0)),
                      H - static_cast<int>(std::nearbyint(o.ShrinkY / 2.0))};
    TBitmap lastcanv(W, H, TPixelFormat::pf24bit, o.Scale);
    lastcanv.Canvas().Brush.Color = o.Background;
    lastcanv.Canvas().Brush.Style = TBrushStyle::bsSolid;
    lastcanv.Canvas().FillRect(TRect{0, 0, W, H});
    DrawHighQuality(lastcanv.Canvas(), CRect, drawcanv, 255, false);
    lastcanv.Canvas().Release();
    return lastcanv;
}
