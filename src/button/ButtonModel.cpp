// CButton: construction and the property setters. A setter stores and recomputes the look; it
// never draws, it schedules a repaint.

#include "button/Button.h"

#include "button/ButtonAccessible.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/QtColor.h"

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

namespace {

// Values a new button starts from. The constructor then writes accent-derived body colours over
// the ones set here and calls Restyle, so these are inputs to the look, not the final result.
CButtonLook initialLook()
{
    CButtonLook look;
    look.Gradient.Down = clMaroon;
    look.Gradient.Enter = clFuchsia;
    look.Gradient.Leave = clRed;

    look.FontAutoSize.Max = -1;
    look.FontAutoSize.Min = -1;

    look.Colors.Enter = 0xD7821A;
    look.Colors.Leave = 0xC57517;
    look.Colors.Down = 0x8E5611;
    look.Colors.BLine = 0x8E5611;

    look.Animations.PAAnimateEngine = CButtonAnimateEngine::cbneAtDraw;
    look.Animations.PADelay = 2;
    look.Animations.FASpeed = 10;
    look.Animations.PAShrinkAmount = 6;
    look.Animations.FadeAnimation = true;

    look.TextColors.Enter = clWhite;
    look.TextColors.Leave = clWhite;
    look.TextColors.Down = clWhite;

    look.UnderLine.SetULRound(true);
    look.UnderLine.SetUlThick(6);
    look.UnderLine.SetUline(true);

    look.Preset.Color = clBlue;
    look.Preset.PenColorAuto = true;

    look.Pen.Color = clWindow;

    look.Font.SetName(QStringLiteral("Segoe UI Semibold"));
    look.Font.SetSize(12);
    look.Font.SetColor(0xD7821A);

    look.SubText = QStringLiteral("Hello World!");
    look.SubTextFont.SetName(QStringLiteral("Segoe UI"));
    look.SubTextFont.SetSize(10);
    look.SubTextFont.SetColor(0xD7821A);

    look.Text = QStringLiteral("Click me");
    look.SegoeIcon = QString(QChar(0xE734));
    return look;
}

} // namespace

CButton::CButton(AccentColorCache &Accents, QWidget *AOwner)
    : QWidget(AOwner), FAccents(Accents), FLook(initialLook())
{
    CButtonAccessible::Install();
    setFocusPolicy(Qt::StrongFocus);
    InstallDialogKeys();
    // Qt no longer erases the background before a paint, so each paint has to cover the whole
    // widget; PaintButton does so by filling the full width and height first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    FadeAnim.setInterval(FadeTickMs);
    FadeAnim.setTimerType(Qt::PreciseTimer);
    connect(&FadeAnim, &QTimer::timeout, this, &CButton::FTimerAct);

    ApplyAccent(FLook.Colors, AccentColorOf(FLook.Accent));
    Restyle();
    resize(110, 40);
}

// ---------------------------------------------------------------------------------------------
// Property setters
// ---------------------------------------------------------------------------------------------

template <typename T> void CButton::Change(T &field, const T &value)
{
    // An equal value ends here, without a recompute or a repaint.
    if (field == value)
        return;
    field = value;
    Restyle();
    update();
}

// A value group may hold values the look does not show, or that the look computation replaces
// (body colours under an accent): only a change of what is drawn asks for a repaint.
template <typename T> void CButton::ChangeGroup(T &field, const T &value)
{
    // Must be taken before the field is stored, or both snapshots would describe the new look and
    // no change would be noticed.
    const CButtonPaintOption before = PaintOption();
    field = value;
    Restyle();
    if (!(PaintOption() == before))
        update();
}

void CButton::SetAlign(TAlignment Value)
{
    Change(FLook.Align, Value);
}

// Matters only with cicSegoeFluent: true draws the glyph in Segoe MDL2 Assets, false in Segoe
// Fluent Icons.
void CButton::SetMetroIcon(bool Value)
{
    Change(FLook.SegoeMetro, Value);
}

void CButton::SetSegoeIcon(const QString &Value)
{
    Change(FLook.SegoeIcon, Value);
}

// Above or below a non-empty caption, a glyph's box grows by half, for example from 20 to 30
// pixels; a picture keeps its size.
void CButton::SetImageLayout(CPosition Value)
{
    Change(FLook.ImageLayout, Value);
}

void CButton::SetFMBTColor(TColor Value)
{
    Change(FLook.PictureTransparentColor, Value);
}

// Pictures have no equality: a new one is always drawn.
void CButton::SetBitmap(const TPicture &Value)
{
    FBitmap = Value;
    if (TGraphic *picture = FBitmap.Graphic())
        picture->SetTransparent(true);
    // ChangeGroup would not do here: a snapshot holds the picture as a pointer, so new content at
    // the same address would compare equal.
    Restyle();
    update();
}

void CButton::SetIcon(CButtonIcon Value)
{
    Change(FLook.Icon, Value);
}

void CButton::SetFCustColor(bool Value)
{
    Change(FLook.CustomTransparentColor, Value);
}

// Without its caption the icon or picture is centred in the button; the second line has its own
// switch and stays.
void CButton::SetShowCaption(bool Value)
{
    Change(FLook.ShowCaption, Value);
}

// Turning the accent on takes its colours at once, even on a button without a parent.
void CButton::SetAccentColor(CAccentColor Value)
{
    if (Value != CAccentColor::acNone)
        ApplyAccent(FLook.Colors, AccentColorOf(Value));
    // The accent's colours are already stored, so the Restyle inside Change builds on them.
    Change(FLook.Accent, Value);
}

void CButton::SetGradient(const CButtonGradientSet &Value)
{
    Change(FLook.Gradient, Value);
}

void CButton::SetFont(const TFont &Value)
{
    Change(FLook.Font, Value);
}

void CButton::SetSubFont(const TFont &Value)
{
    Change(FLook.SubTextFont, Value);
}

// The painter takes 7 * (width - 1) / caption width: a 110 pixel button with a caption 70 wide
// gets size 10. Min is applied after Max and wins a conflict: Max 9 and Min 12 give 12.
void CButton::SetFontAutoSize(const CButtonFontAutoSize &Value)
{
    ChangeGroup(FLook.FontAutoSize, Value);
}

void CButton::SetText(const QString &Value)
{
    // Change makes the same test, but it is needed here too, so that an unchanged caption
    // announces no new name.
    if (FLook.Text == Value)
        return;
    Change(FLook.Text, Value);
    // A button without a name of its own is known by its caption.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void CButton::SetSubText(const QString &Value)
{
    Change(FLook.SubText, Value);
}

void CButton::SetEnableSubText(bool Value)
{
    Change(FLook.SubTextEnabled, Value);
}

void CButton::SetTextWall(int Value)
{
    Change(FLook.TextWallSpacing, Value);
}

void CButton::SetTransparent(bool Value)
{
    Change(FLook.RoundTransparent, Value);
}

// With RoundTransparent, an amount of 10 paints eleven nested corner outlines, 0 to 10; the
// rounded underline uses the amount as well.
void CButton::SetRoundVal(int Value)
{
    Change(FLook.RoundAmount, Value);
}

void CButton::SetFlatnes(bool Value)
{
    Change(FLook.FlatButton, Value);
}

void CButton::SetFlatComplete(bool Value)
{
    // The underline is switched off for good: passing false later does not bring it back. As two
    // fields are involved, Change is not used; its equality test would skip an underline turned on
    // in between.
    if (Value)
        FLook.UnderLine.SetUline(false);
    FLook.FlatComplete = Value;
    Restyle();
    update();
}

void CButton::SetColors(const CButtonColors &Value)
{
    ChangeGroup(FLook.Colors, Value);
}

void CButton::ApplyPreset(const CButtonPresets &Value)
{
    // The preset is written into a copy, so that FLook is still the old look when ChangeGroup
    // takes its first snapshot.
    CButtonLook look = FLook;
    look.Preset = Value;
    ::ApplyPreset(look, FGlobalPreset);
    ChangeGroup(FLook, look);
}

void CButton::SetUnderLine(const CButtonUnderLine &Value)
{
    ChangeGroup(FLook.UnderLine, Value);
}

void CButton::SetTextColors(const CButtonColors &Value)
{
    ChangeGroup(FLook.TextColors, Value);
}

void CButton::SetPen(const CButtonPen &Value)
{
    ChangeGroup(FLook.Pen, Value);
}

// The group includes TimeProg, so storing it also sets the position of the fade.
void CButton::SetAnimations(const CButtonAnimations &Value)
{
    ChangeGroup(FLook.Animations, Value);
}

void CButton::SetGlobalPreset(const CGlobalPreset &Value)
{
    FGlobalPreset = Value;
    Restyle();
    update();
}

// The parent's background is read from its palette on each call. Without a parent the button's own
// colour is used, even while ParentColor is set.
TColor CButton::Color() const
{
    if (FLook.ParentColor && parentWidget())
        return fromQColor(parentWidget()->palette().color(parentWidget()->backgroundRole()));
    return FColor;
}

void CButton::SetColor(TColor Value)
{
    // The same colour still counts as a change while ParentColor is set, because the button then
    // has to leave its parent's colour.
    if (FColor == Value && !FLook.ParentColor)
        return;
    FColor = Value;
    FLook.ParentColor = false;
    Restyle();
    update();
}

// FColor is kept, so turning this off again returns to the last colour set.
void CButton::SetParentColor(bool Value)
{
    Change(FLook.ParentColor, Value);
}
