#pragma once

#include "button/ButtonEnums.h"
#include "platform/system/Colors.h"

#include <optional>

// What each preset kind writes into a button, grouped as the button's own value groups. An empty
// value leaves the button's value as it is.

struct CPresetFont
{
    int Size = 0;
    bool Bold = false;
    const char *Name = "";
};

struct CPresetColors
{
    std::optional<TColor> Leave{}, Enter{}, Down{}, BLine{};
};

struct CPresetPen
{
    std::optional<TColor> Color{}, AltHoverColor{}, AltPressColor{};
    std::optional<int> Width{};
    std::optional<bool> FormSyncedColor{};
    bool EnableAlternativeColors = false;
};

struct CPresetUnderLine
{
    std::optional<bool> Enable{}, UnderLineRound{};
    std::optional<int> UnderLineThicknes{};
};

// Corners, flatness and underline.
struct CPresetShape
{
    std::optional<int> RoundAmount{};
    std::optional<bool> RoundTransparent{}, FlatButton{};
    CPresetUnderLine UnderLine{};
};

struct CPresetAnimations
{
    std::optional<CButtonAnimateEngine> PAAnimateEngine{};
    std::optional<bool> PressAnimation{};
    std::optional<int> PAShrinkAmount{}, PADelay{};
    std::optional<bool> FadeAnimation{};
    std::optional<int> FASpeed{};
};

struct CPresetLook
{
    bool ParentColor = false;
    std::optional<bool> SubTextEnabled{};
    std::optional<CPresetFont> Font{};
    std::optional<int> SubTextFontSize{};
    std::optional<CButtonIcon> ButtonIcon{};
    CPresetShape Shape{};
    CPresetAnimations Animations{};
    CPresetPen Pen{};
    CPresetColors Colors{}, TextColors{};
    // Colors.Down and TextColors.Down contrast with the frame colour the preset leaves.
    bool DownFromPen = false;
};

// The look of `kind`; cbprCustom and cbprGlobalApplyColor write none of these values.
const CPresetLook &PresetLook(CButtonPreset kind);
