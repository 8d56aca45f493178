// CButton: the global preset, the accent-colour step and the fifteen preset looks.
// Every paint runs CheckForGlobalSync, ApplyAccentColor and ApplyPreset in that order, so a
// preset's explicit colours beat the accent colours, which beat the colours derived from
// Preset.Color.

#include "button/Button.h"
#include "button/GlobalPreset.h"

#include "theme/ColorArithmetic.h"

#include <optional>

namespace {

using enum CButtonPreset;
using enum CButtonAnimateEngine;

struct PresetFont
{
    int Size;
    bool Bold;
    const char *Name;
};

// One kind's settings; an empty value leaves the button's value as it is.
struct PresetSettings
{
    std::optional<bool> SubTextEnabled{}, ParentColor{};
    std::optional<CButtonAnimateEngine> PAAnimateEngine{};
    std::optional<bool> FormSyncedColor{}, EnableAlternativeColors{};
    std::optional<int> RoundAmount{};
    std::optional<PresetFont> Font{};
    std::optional<int> PenWidth{};
    std::optional<bool> FlatButton{};
    std::optional<bool> UnderLine{}, UnderLineRound{};
    std::optional<int> UnderLineThicknes{};
    std::optional<bool> PressAnimation{};
    std::optional<int> PAShrinkAmount{}, PADelay{};
    std::optional<bool> RoundTransparent{}, FadeAnimation{};
    std::optional<int> FASpeed{};
    std::optional<TColor> Leave{}, Enter{}, Down{}, BLine{};
    std::optional<TColor> TextLeave{}, TextEnter{}, TextDown{};
    std::optional<TColor> PenColor{}, AltHoverColor{}, AltPressColor{};
    std::optional<CButtonIcon> ButtonIcon{};
    std::optional<int> SubTextFontSize{};
    bool DownFromPen = false; // Colors.Down and TextColors.Down contrast with the frame colour
};

constexpr PresetFont semibold12{12, false, "Segoe UI Semibold"};
constexpr PresetFont tahoma8{8, false, "Tahoma"};

PresetSettings fluent(int roundAmount, bool flat)
{
    return {.SubTextEnabled = false,
            .ParentColor = true,
            .PAAnimateEngine = cbneAtDraw,
            .FormSyncedColor = true,
            .EnableAlternativeColors = false,
            .RoundAmount = roundAmount,
            .Font = semibold12,
            .PenWidth = 0,
            .FlatButton = flat,
            .UnderLine = true,
            .UnderLineRound = true,
            .UnderLineThicknes = 6,
            .PressAnimation = false,
            .RoundTransparent = true,
            .FadeAnimation = true,
            .FASpeed = 10};
}

// The square, frameless-corner looks share everything but a few values.
PresetSettings square(bool subText, bool altColors, std::optional<PresetFont> font, int penWidth)
{
    return {.SubTextEnabled = subText,
            .PAAnimateEngine = cbneAtDraw,
            .FormSyncedColor = false,
            .EnableAlternativeColors = altColors,
            .RoundAmount = 0,
            .Font = font,
            .PenWidth = penWidth,
            .FlatButton = false,
            .UnderLine = false,
            .PressAnimation = false,
            .RoundTransparent = false,
            .FadeAnimation = true,
            .FASpeed = 10};
}

PresetSettings settingsOf(CButtonPreset kind)
{
    PresetSettings s;
    switch (kind) {
    case cbprCustom:
    case cbprGlobalApplyColor:
        break;
    case cbprFluent:
        s = fluent(10, false);
        break;
    case cbprFluentFlat:
        s = fluent(10, true);
        break;
    case cbprFluentRound:
        s = fluent(25, false);
        break;
    case cbprMetro:
    case cbprMetroLink:
        s = square(kind == cbprMetroLink, false, PresetFont{12, kind == cbprMetroLink, semibold12.Name}, 2);
        s.FadeAnimation = false;
        s.FASpeed.reset();
        s.BLine = clWhite;
        s.DownFromPen = true;
        break;
    case cbprMetroSimple:
    case cbprMetroFade:
        s = square(false, false, semibold12, kind == cbprMetroSimple ? 0 : 2);
        s.FadeAnimation = kind == cbprMetroFade;
        s.FASpeed.reset();
        s.BLine = clWhite;
        if (kind == cbprMetroSimple) {
            s.Down = clBlack;
            s.TextDown = clWhite;
        }
        break;
    case cbprFluentGray:
        s = square(false, true, PresetFont{10, false, "Segoe UI"}, 3);
        s.PAAnimateEngine = cbneComponent;
        s.PressAnimation = true;
        s.PAShrinkAmount = 2;
        s.PADelay = 2;
        s.Leave = s.Enter = 0x4E4E4E;
        s.Down = 0x878787;
        s.TextLeave = s.TextEnter = s.TextDown = clWhite;
        s.PenColor = 0x4E4E4E;
        s.AltHoverColor = s.AltPressColor = 0x878787;
        break;
    case cbprClassic:
    case cbprNewClassic:
        s = square(false, false, tahoma8, 1);
        s.Leave = clBtnFace;
        s.Enter = clWhite;
        s.Down = clBtnShadow;
        s.TextLeave = s.TextEnter = s.TextDown = clWindowText;
        s.PenColor = kind == cbprClassic ? 0x808080 : 0xFF0000;
        break;
    case cbprWin32:
        s = square(false, true, tahoma8, 1);
        s.Leave = 0xE1E1E1;
        s.Enter = 0xFBF1E5;
        s.Down = 0xF7E4CC;
        s.TextLeave = s.TextEnter = s.TextDown = clWindowText;
        s.PenColor = 0xADADAD;
        s.AltHoverColor = 0xD77800;
        s.AltPressColor = 0x995400;
        break;
    case cbprAeroLink:
        s = square(true, true, std::nullopt, 1);
        s.Leave = s.Enter = 0xF0F0F0;
        s.Down = 0xD8D8D8;
        s.TextLeave = 0xDA8B27;
        s.TextEnter = 0xE54A07;
        s.TextDown = 0x732006;
        s.PenColor = 0xE1E1E1;
        s.AltHoverColor = 0xD8D8D8;
        s.AltPressColor = clSilver;
        s.ButtonIcon = CButtonIcon::cicArrow;
        s.SubTextFontSize = 8;
        break;
    case cbprLink:
        s = square(true, true, std::nullopt, 3);
        s.Leave = 0xE1E1E1;
        s.Enter = 0xFBF1E5;
        s.Down = 0xF7E4CC;
        s.TextLeave = s.TextEnter = s.TextDown = 0xDA8B27;
        s.PenColor = 0xE1E1E1;
        s.AltHoverColor = 0xEAD2B4;
        s.AltPressColor = 0xF7E4CC;
        s.ButtonIcon = CButtonIcon::cicArrow;
        break;
    }
    return s;
}

template <typename T> void assign(T &field, const std::optional<T> &value)
{
    if (value)
        field = *value;
}

} // namespace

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
    const TColor AccColor = GetAccentColor(FAccent);
    FColors.Leave = ChangeColorSat(AccColor, 15);
    FColors.Enter = ChangeColorSat(FColors.Leave, 40);
    FColors.Down = ChangeColorSat(FColors.Leave, -40);
    FColors.BLine = ChangeColorSat(FColors.Leave, -40);
}

void CButton::ApplyPreset(const CButtonPresets &Value)
{
    FPreset = Value;
    const CButtonPreset kind = FPreset.Kind;
    if (kind == cbprCustom)
        return;
    if (FPen.GlobalPresetExcept && kind != cbprGlobalApplyColor)
        return;
    if (kind == cbprGlobalApplyColor)
        FPreset.Color = gspresetcolor;

    if (FAccent == CAccentColor::acNone) {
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
    FPen.EnableAlternativeColors = false;

    const PresetSettings s = settingsOf(kind);
    // Set once: a value going false and back to true would ask for another repaint at every paint.
    SetParentColor(s.ParentColor.value_or(false));
    assign(FEnableSubText, s.SubTextEnabled);
    assign(FAnimations.PAAnimateEngine, s.PAAnimateEngine);
    assign(FPen.FormSyncedColor, s.FormSyncedColor);
    assign(FPen.EnableAlternativeColors, s.EnableAlternativeColors);
    assign(FRoundAmount, s.RoundAmount);
    if (s.Font) {
        FFont.SetSize(s.Font->Size);
        FFont.SetStyle(s.Font->Bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
        FFont.SetName(QString::fromLatin1(s.Font->Name));
    }
    assign(FPen.Width, s.PenWidth);
    assign(FFlatBT, s.FlatButton);
    assign(FUnderLine.FUnderLn, s.UnderLine);
    assign(FUnderLine.FUnderLnRound, s.UnderLineRound);
    assign(FUnderLine.FUnderThick, s.UnderLineThicknes);
    assign(FAnimations.PressAnimation, s.PressAnimation);
    assign(FAnimations.PAShrinkAmount, s.PAShrinkAmount);
    assign(FAnimations.PADelay, s.PADelay);
    assign(FTransparent, s.RoundTransparent);
    assign(FAnimations.FadeAnimation, s.FadeAnimation);
    assign(FAnimations.FASpeed, s.FASpeed);
    assign(FColors.Leave, s.Leave);
    assign(FColors.Enter, s.Enter);
    assign(FColors.Down, s.Down);
    assign(FColors.BLine, s.BLine);
    assign(FTextColors.Leave, s.TextLeave);
    assign(FTextColors.Enter, s.TextEnter);
    assign(FTextColors.Down, s.TextDown);
    assign(FPen.Color, s.PenColor);
    assign(FPen.AltHoverColor, s.AltHoverColor);
    assign(FPen.AltPressColor, s.AltPressColor);
    if (s.DownFromPen) {
        const bool whiteFrame = FPen.Color == clWhite;
        FColors.Down = whiteFrame ? clWhite : clBlack;
        FTextColors.Down = whiteFrame ? clBlack : clWhite;
    }
    assign(FCIcon, s.ButtonIcon);
    if (s.SubTextFontSize)
        FSubTextFont.SetSize(*s.SubTextFontSize);

    if (FPreset.ApplyOnce)
        FPreset.Kind = cbprCustom;
}
