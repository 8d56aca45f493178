// CButton: recomputing the look when an input changes, and the snapshot that painting reads.

#include "button/Button.h"
#include "button/ButtonPaint.h"

#include "platform/graphics/QtColor.h"

#include <QEvent>
#include <QPainter>

namespace {

// The platform has only the system's own visual style, whose colour for a value is its RGB.
TColor styleColor(TColor color)
{
    return ColorToRGB(color);
}

TColor backgroundOf(const QWidget &widget)
{
    return fromQColor(widget.palette().color(widget.backgroundRole()));
}

} // namespace

TColor CButton::AccentColorOf(CAccentColor accent)
{
    return FAccents.GetAccentColor(accent);
}

void CButton::Restyle()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    CLookInputs in;
    in.AccentColor = AccentColorOf(FLook.Accent);
    in.Global = FGlobalPreset;
    in.FormColor = backgroundOf(*window());
    in.ParentBackground = backgroundOf(*parent);
    in.Fade = FFade;
    in.Enabled = isEnabled();
    FLook = Restyled(FLook, in);
}

// The parent's and the form's colours are inputs of the look.
bool CButton::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        Restyle();
    return QWidget::event(event);
}

// So are the palette and the enabled state.
void CButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        Restyle();
        update();
    }
    QWidget::changeEvent(event);
}

void CButton::paintEvent(QPaintEvent *)
{
    if (!parentWidget())
        return;
    // The ratio is taken from the painter at every paint, so the button follows its window to a
    // screen of another scale, and into a picture grabbed at any ratio.
    QPainter painter(this);
    CButtonPaintOption option = PaintOption();
    option.Scale = painter.deviceTransform().m11();
    painter.drawImage(0, 0, PaintButton(option).Image());
}

CButtonPaintOption CButton::PaintOption() const
{
    const CButtonLook &l = FLook;
    CButtonPaintOption o;
    o.Width = width();
    o.Height = height();
    o.Enabled = isEnabled();

    o.Frame = l.Pen.Color;
    if (l.Pen.EnableAlternativeColors && FFade.To == CButtonState::mbsDown)
        o.Frame = l.Pen.AltPressColor;
    else if (l.Pen.EnableAlternativeColors && FFade.To == CButtonState::mbsEnter)
        o.Frame = l.Pen.AltHoverColor;
    o.Background = styleColor(Color());
    o.PenWidth = l.Pen.Width;
    o.Body = FadeBrushColor(l, FFade, l.FlatButton, false);
    o.Flat = l.FlatButton;
    if (l.Gradient.Enabled)
        o.GradientTo = FadeBrushColor(l, FFade, false, true);
    o.RoundTransparent = l.RoundTransparent;
    o.RoundAmount = l.RoundAmount;
    o.ShrinkX = ShX;
    o.ShrinkY = ShY;
    // As Qt's own controls show it: only after the focus came by keyboard to this window.
    o.FocusRing = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);

    o.Font = l.Font;
    o.Font.SetColor(CaptionColor(l, FFade, isEnabled()));
    o.ShowCaption = l.ShowCaption;
    o.Text = l.Text;
    if (l.FontAutoSize.Enabled)
        o.FontAutoSize = CButtonPaintOption::AutoSize{.Max = l.FontAutoSize.Max, .Min = l.FontAutoSize.Min};
    o.SubTextEnabled = l.SubTextEnabled;
    o.SubText = l.SubText;
    o.SubTextFont = l.SubTextFont;
    o.Align = l.Align;
    o.ImageLayout = l.ImageLayout;
    o.TextWallSpacing = l.TextWallSpacing;

    o.Icon = l.Icon;
    o.SegoeIcon = l.SegoeIcon;
    o.SegoeMetro = l.SegoeMetro;
    o.Picture = FBitmap.Graphic();
    o.IconFitSurface = const_cast<CButton *>(this);

    o.UnderLine = l.UnderLine.Enable();
    o.UnderLineRound = l.UnderLine.UnderLineRound();
    o.UnderLineThickness = l.UnderLine.UnderLineThicknes();
    o.UnderLineColor = l.Colors.BLine;
    return o;
}
