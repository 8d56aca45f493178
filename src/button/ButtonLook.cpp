// The preset engine: the global preset, the accent step, applying a preset look, and the colours
// of a fade step. Restyled runs the steps in this order, so a preset's explicit colours beat the
// accent colours, which beat the colours derived from Preset.Color.

#include "button/ButtonLook.h"
#include "button/PresetLooks.h"

#include "theme/ColorArithmetic.h"

#include <cstdint>
#include <optional>

namespace {

using enum CButtonPreset;

// An empty optional means the preset has no opinion, and the field keeps its value.
template <typename T> void assign(T &field, const std::optional<T> &value)
{
    if (value)
        field = *value;
}

// BLine is copied with the three states, so the same helper serves body and caption colours; in
// the latter it is the disabled flat caption.
void assignColors(CButtonColors &colors, const CPresetColors &values)
{
    assign(colors.Leave, values.Leave);
    assign(colors.Enter, values.Enter);
    assign(colors.Down, values.Down);
    assign(colors.BLine, values.BLine);
}

// Without an accent the preset colour decides the body and caption colours.
void applyPresetColor(CButtonLook &look)
{
    const TColor color = look.Preset.Color;
    // A white body needs dark text, so this case has its own set of colours, and pressing swaps to
    // white on black.
    if (color == clWhite) {
        look.TextColors.Enter = clBlack;
        look.TextColors.Down = clWhite;
        look.TextColors.Leave = clBlack;
        if (look.Preset.PenColorAuto)
            look.Pen.Color = clBlack;
        look.Colors.Leave = clWhite;
        look.Colors.Enter = ChangeColorSat(clWhite, -25);
        look.Colors.Down = clBlack;
        look.Colors.BLine = clBlack;
        return;
    }
    look.TextColors.Enter = clWhite;
    look.TextColors.Down = ChangeColorSat(look.TextColors.Leave, -5);
    look.TextColors.Leave = clWhite;
    // Without PenColorAuto the frame keeps the colour it had.
    if (look.Preset.PenColorAuto)
        look.Pen.Color = clWhite;
    look.Colors.Leave = color;
    look.Colors.Enter = ChangeColorSat(color, 40);
    look.Colors.Down = ChangeColorSat(color, -40);
    look.Colors.BLine = ChangeColorSat(color, -40);
}

// Lays the preset's fixed values over the look. It runs after the accent or preset colour has
// filled the colours, and so has the last word on them.
void applyPresetLook(CButtonLook &look, const CPresetLook &preset)
{
    // A plain value, unlike the optionals around it: it is overwritten at each application.
    look.ParentColor = preset.ParentColor;
    assign(look.SubTextEnabled, preset.SubTextEnabled);
    if (preset.Font) {
        look.Font.SetSize(preset.Font->Size);
        // Sets the complete style set, so a font that is not bold drops earlier styles too.
        look.Font.SetStyle(preset.Font->Bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
        look.Font.SetName(QString::fromLatin1(preset.Font->Name));
    }
    if (preset.SubTextFontSize)
        look.SubTextFont.SetSize(*preset.SubTextFontSize);
    assign(look.RoundAmount, preset.Shape.RoundAmount);
    assign(look.RoundTransparent, preset.Shape.RoundTransparent);
    assign(look.FlatButton, preset.Shape.FlatButton);
    assign(look.Icon, preset.ButtonIcon);

    // The underline is changed through its setters, which are called only when the preset holds a
    // value.
    if (preset.Shape.UnderLine.Enable)
        look.UnderLine.SetUline(*preset.Shape.UnderLine.Enable);
    if (preset.Shape.UnderLine.UnderLineRound)
        look.UnderLine.SetULRound(*preset.Shape.UnderLine.UnderLineRound);
    if (preset.Shape.UnderLine.UnderLineThicknes)
        look.UnderLine.SetUlThick(*preset.Shape.UnderLine.UnderLineThicknes);

    CButtonAnimations &a = look.Animations;
    assign(a.PAAnimateEngine, preset.Animations.PAAnimateEngine);
    assign(a.PressAnimation, preset.Animations.PressAnimation);
    assign(a.PAShrinkAmount, preset.Animations.PAShrinkAmount);
    assign(a.PADelay, preset.Animations.PADelay);
    assign(a.FadeAnimation, preset.Animations.FadeAnimation);
    assign(a.FASpeed, preset.Animations.FASpeed);

    CButtonPen &pen = look.Pen;
    assign(pen.Color, preset.Pen.Color);
    assign(pen.AltHoverColor, preset.Pen.AltHoverColor);
    assign(pen.AltPressColor, preset.Pen.AltPressColor);
    assign(pen.Width, preset.Pen.Width);
    assign(pen.FormSyncedColor, preset.Pen.FormSyncedColor);
    pen.EnableAlternativeColors = preset.Pen.EnableAlternativeColors;

    assignColors(look.Colors, preset.Colors);
    assignColors(look.TextColors, preset.TextColors);
    // Comes after the pen and colour assignments because it reads the resulting pen colour and
    // replaces both Down colours.
    if (preset.DownFromPen) {
        const bool whiteFrame = pen.Color == clWhite;
        look.Colors.Down = whiteFrame ? clWhite : clBlack;
        look.TextColors.Down = whiteFrame ? clBlack : clWhite;
    }
}

// `target` blended over `previous` at fade step `progress`.
TColor faded(const CButtonAnimations &a, TColor target, TColor previous)
{
    // A step count of 0 or less would divide by zero: no fade then.
    if (!a.FadeAnimation || a.FASpeed <= 0)
        return target;
    // The division is done first, in integers: FASpeed 5 at TimeProg 2 gives 20 * 2 = 40. With
    // TimeProg kept within 0..FASpeed the result stays at or below 100 and fits the byte.
    const auto percent = static_cast<std::uint8_t>((100 / a.FASpeed) * a.TimeProg);
    return ColorBlend(target, previous, percent);
}

} // namespace

// Touches kind and colour only; flags such as ApplyOnce remain those of the button.
void ApplyGlobalPreset(CButtonPresets &preset, const CGlobalPreset &global)
{
    if (!global.Sync)
        return;
    preset.Kind = global.Kind;
    preset.Color = global.Color;
}

// The accent is shifted once to give Leave, and the rest are shifted from that result, so the
// order of the lines matters.
void ApplyAccent(CButtonColors &colors, TColor accent)
{
    colors.Leave = ChangeColorSat(accent, 15);
    colors.Enter = ChangeColorSat(colors.Leave, 40);
    colors.Down = ChangeColorSat(colors.Leave, -40);
    colors.BLine = ChangeColorSat(colors.Leave, -40);
}

// Changes the look in place. Both early returns come before any field is written, so a custom or
// exempted look passes through untouched.
void ApplyPreset(CButtonLook &look, const CGlobalPreset &global)
{
    const CButtonPreset kind = look.Preset.Kind;
    if (kind == cbprCustom)
        return;
    if (look.Pen.GlobalPresetExcept && kind != cbprGlobalApplyColor)
        return;
    // This kind takes the global colour even when Sync is off, and must do so before
    // applyPresetColor reads it.
    if (kind == cbprGlobalApplyColor)
        look.Preset.Color = global.Color;
    // An accent has already supplied the body colours, which the preset colour must not replace.
    if (look.Accent == CAccentColor::acNone)
        applyPresetColor(look);
    look.ShowCaption = true;
    look.FlatComplete = false;
    applyPresetLook(look, PresetLook(kind));
    // The next pass then stops at the custom check, unless a global sync writes the kind again
    // first.
    if (look.Preset.ApplyOnce)
        look.Preset.Kind = cbprCustom;
}

// Works on its own copy, so the caller's look changes only if it stores the result. When that
// result is passed in again, fields the preset leaves empty carry over from the pass before.
CButtonLook Restyled(CButtonLook look, const CLookInputs &in)
{
    if (!look.Preset.IgnoreGlobalSync)
        ApplyGlobalPreset(look.Preset, in.Global);
    if (look.Accent != CAccentColor::acNone)
        ApplyAccent(look.Colors, in.AccentColor);
    // Must precede the steps below: the preset can change FormSyncedColor, ParentColor and
    // SubTextEnabled, which they test, and the colours that CaptionColor reads.
    ApplyPreset(look, in.Global);

    // The system style is one of those in which a synced frame takes the form's own colour.
    if (look.Pen.FormSyncedColor)
        look.Pen.Color = in.FormColor;
    else if (look.ParentColor)
        look.Pen.Color = ColorToRGB(in.ParentBackground);
    // The second line keeps the caption's colour.
    if (look.SubTextEnabled)
        look.SubTextFont.SetColor(CaptionColor(look, in.Fade, in.Enabled));
    return look;
}

// Picks a colour for each end of the fade by the same rule, then blends the two. A gradient takes
// precedence over isflat.
TColor FadeBrushColor(const CButtonLook &look, const CButtonFade &fade, bool isflat, bool gradient)
{
    auto colorOf = [&](CButtonState state) {
        if (gradient)
            return look.Gradient.OfState(state);
        if (isflat) {
            // FlatComplete turns the shift into 0 for each state; otherwise hovering shifts the
            // pen colour by -5 and pressing by -15.
            const int f = look.FlatComplete ? 0 : 1;
            const int shade = state == CButtonState::mbsLeave   ? -3
                              : state == CButtonState::mbsEnter ? -5
                                                                : -15;
            return ChangeColorSat(look.Pen.Color, shade * f);
        }
        return look.Colors.OfState(state);
    };
    return faded(look.Animations, colorOf(fade.To), colorOf(fade.From));
}

TColor FadeFontColor(const CButtonLook &look, const CButtonFade &fade)
{
    return faded(look.Animations, look.TextColors.OfState(fade.To), look.TextColors.OfState(fade.From));
}

TColor CaptionColor(const CButtonLook &look, const CButtonFade &fade, bool enabled)
{
    // Only a flat button has a separate disabled colour; a disabled button that is not flat goes
    // on to the usual fade colours.
    if (!enabled && look.FlatButton)
        return look.TextColors.BLine;
    // A flat button writes in the colour its body would have if it were not flat.
    return look.FlatButton ? FadeBrushColor(look, fade, false, false) : FadeFontColor(look, fade);
}
