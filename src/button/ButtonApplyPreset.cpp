// CButton: the global preset, the accent-colour step and applying a preset look.
// Every paint runs CheckForGlobalSync, ApplyAccentColor and ApplyPreset in that order, so a
// preset's explicit colours beat the accent colours, which beat the colours derived from
// Preset.Color.

#include "button/Button.h"
#include "button/GlobalPreset.h"
#include "button/PresetLooks.h"

#include "theme/ColorArithmetic.h"

#include <optional>

namespace {

using enum CButtonPreset;

// Writes the field only where the preset holds a value; an empty optional leaves whatever the
// button had before.
template <typename T> void assign(T &field, const std::optional<T> &value)
{
    if (value)
        field = *value;
}

// Goes state by state, so a preset can fix Down alone and keep the Leave and Enter derived
// earlier.
void assignColors(CButtonColors &colors, const CPresetColors &values)
{
    assign(colors.Leave, values.Leave);
    assign(colors.Enter, values.Enter);
    assign(colors.Down, values.Down);
    assign(colors.BLine, values.BLine);
}

} // namespace

// Overwrites just the kind and colour of FPreset; its other fields, such as PenColorAuto and
// ApplyOnce, stay the button's own. The result tells whether that happened.
bool CButton::CheckForGlobalSync()
{
    if (!GlobalSync)
        return false;
    FPreset.Kind = gspreset;
    FPreset.Color = gspresetcolor;
    return true;
}

void CButton::ApplyAccentColor()
{
    if (FAccent == CAccentColor::acNone)
        return;
    const TColor AccColor = FAccents.GetAccentColor(FAccent);
    // Leave must be written first: the three colours below are shifted from it, not from the
    // accent itself.
    FColors.Leave = ChangeColorSat(AccColor, 15);
    FColors.Enter = ChangeColorSat(FColors.Leave, 40);
    FColors.Down = ChangeColorSat(FColors.Leave, -40);
    FColors.BLine = ChangeColorSat(FColors.Leave, -40);
}

// Stores Value, then writes the look of its kind over the button's fields in place. For cbprCustom
// nothing but the stored preset changes, so colours set by hand survive.
void CButton::ApplyPreset(const CButtonPresets &Value)
{
    FPreset = Value;
    const CButtonPreset kind = FPreset.Kind;
    if (kind == cbprCustom)
        return;
    // An exempted button still records the new preset, but takes no look from it unless the kind
    // is cbprGlobalApplyColor.
    if (FPen.GlobalPresetExcept && kind != cbprGlobalApplyColor)
        return;
    // Has to come before the colour is read below; for this kind the colour passed in Value is not
    // used.
    if (kind == cbprGlobalApplyColor)
        FPreset.Color = gspresetcolor;

    // With an accent set, FColors already holds the accent's shades, and deriving colours here
    // would overwrite them.
    if (FAccent == CAccentColor::acNone) {
        // White cannot carry the white caption of the other branch, so it gets black text, and the
        // pressed state inverts to white on black.
        if (FPreset.Color == clWhite) {
            FTextColors.Enter = clBlack;
            FTextColors.Down = clWhite;
            FTextColors.Leave = clBlack;
            if (FPreset.PenColorAuto)
                FPen.Color = clBlack;
            FColors.Leave = clWhite;
            FColors.Enter = ChangeColorSat(clWhite, -25);
            FColors.Down = clBlack;
            FColors.BLine = clBlack;
        } else {
            FTextColors.Enter = clWhite;
            FTextColors.Down = ChangeColorSat(FTextColors.Leave, -5);
            FTextColors.Leave = clWhite;
            if (FPreset.PenColorAuto)
                FPen.Color = clWhite;
            FColors.Leave = FPreset.Color;
            FColors.Enter = ChangeColorSat(FPreset.Color, 40);
            FColors.Down = ChangeColorSat(FPreset.Color, -40);
            FColors.BLine = ChangeColorSat(FPreset.Color, -40);
        }
    }

    FEnableCaption = true;
    FFlatComplete = false;

    // The look is laid on after the derived colours, so that its explicit values win.
    const CPresetLook &look = PresetLook(kind);
    // Set once: a value going false and back to true would ask for another repaint at every paint.
    SetParentColor(look.ParentColor);
    assign(FEnableSubText, look.SubTextEnabled);
    if (look.Font) {
        FFont.SetSize(look.Font->Size);
        // Replaces the whole style set: a look that is not bold also clears styles set earlier.
        FFont.SetStyle(look.Font->Bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
        FFont.SetName(QString::fromLatin1(look.Font->Name));
    }
    if (look.SubTextFontSize)
        FSubTextFont.SetSize(*look.SubTextFontSize);
    assign(FRoundAmount, look.Shape.RoundAmount);
    assign(FTransparent, look.Shape.RoundTransparent);
    assign(FFlatBT, look.Shape.FlatButton);
    assign(FCIcon, look.ButtonIcon);

    assign(FUnderLine.FUnderLn, look.Shape.UnderLine.Enable);
    assign(FUnderLine.FUnderLnRound, look.Shape.UnderLine.UnderLineRound);
    assign(FUnderLine.FUnderThick, look.Shape.UnderLine.UnderLineThicknes);

    assign(FAnimations.PAAnimateEngine, look.Animations.PAAnimateEngine);
    assign(FAnimations.PressAnimation, look.Animations.PressAnimation);
    assign(FAnimations.PAShrinkAmount, look.Animations.PAShrinkAmount);
    assign(FAnimations.PADelay, look.Animations.PADelay);
    assign(FAnimations.FadeAnimation, look.Animations.FadeAnimation);
    assign(FAnimations.FASpeed, look.Animations.FASpeed);

    assign(FPen.Color, look.Pen.Color);
    assign(FPen.AltHoverColor, look.Pen.AltHoverColor);
    assign(FPen.AltPressColor, look.Pen.AltPressColor);
    assign(FPen.Width, look.Pen.Width);
    assign(FPen.FormSyncedColor, look.Pen.FormSyncedColor);
    // Not optional in the look, so it overwrites the button's setting each time.
    FPen.EnableAlternativeColors = look.Pen.EnableAlternativeColors;

    assignColors(FColors, look.Colors);
    assignColors(FTextColors, look.TextColors);
    // Needs the final FPen.Color, and replaces the Down colours just assigned: a white frame
    // presses to white with black text, any other to black with white text.
    if (look.DownFromPen) {
        const bool whiteFrame = FPen.Color == clWhite;
        FColors.Down = whiteFrame ? clWhite : clBlack;
        FTextColors.Down = whiteFrame ? clBlack : clWhite;
    }

    // With the kind back at cbprCustom, applying FPreset again returns early and later changes to
    // the fields stay.
    if (FPreset.ApplyOnce)
        FPreset.Kind = cbprCustom;
}
