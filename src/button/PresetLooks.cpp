/*
 * A constant table of preset looks and the lookup from a preset kind to its entry. Small shared
 * pieces (fonts, underlines, shapes, animations, colours) come first, and the looks are put
 * together from copies of them, so changing a piece changes each look that names it. A member left
 * out of an initialiser takes its default from the header: an empty optional, which leaves the
 * button's value alone, or false for the plain bools. The designated initialisers must keep the
 * member order of the structs, so reordering fields there means reordering them here.
 */
#include "button/PresetLooks.h"

namespace {

using enum CButtonAnimateEngine;
using enum CButtonPreset;

// The weight is part of the family name here, so Bold stays false; metroLink asks for the same
// family with Bold set.
constexpr CPresetFont semibold12{.Size = 12, .Bold = false, .Name = "Segoe UI Semibold"};
constexpr CPresetFont tahoma8{.Size = 8, .Bold = false, .Name = "Tahoma"};

// Used by the three fluent shapes; the square shape takes noUnderLine instead.
constexpr CPresetUnderLine roundUnderLine{.Enable = true, .UnderLineRound = true, .UnderLineThicknes = 6};
// Rounding and thickness stay empty, so the button keeps its own values for them while the bar is
// off.
constexpr CPresetUnderLine noUnderLine{.Enable = false};

// Base of the fluent trio. The flat shape differs from it only in FlatButton, and the round one
// only in RoundAmount, 25 instead of 10.
constexpr CPresetShape fluentShape{
    .RoundAmount = 10, .RoundTransparent = true, .FlatButton = false, .UnderLine = roundUnderLine};
constexpr CPresetShape fluentFlatShape{
    .RoundAmount = 10, .RoundTransparent = true, .FlatButton = true, .UnderLine = roundUnderLine};
constexpr CPresetShape fluentRoundShape{
    .RoundAmount = 25, .RoundTransparent = true, .FlatButton = false, .UnderLine = roundUnderLine};
// RoundAmount is written as 0 rather than left empty, so that a button coming from a rounded
// preset loses its corners.
constexpr CPresetShape squareShape{
    .RoundAmount = 0, .RoundTransparent = false, .FlatButton = false, .UnderLine = noUnderLine};

// The shrink amount and delay are left empty, since the press animation they belong to is off.
constexpr CPresetAnimations fadeOnly{
    .PAAnimateEngine = cbneAtDraw, .PressAnimation = false, .FadeAnimation = true, .FASpeed = 10};
// Both animations are written as off, not left empty, so a button that faded under its former
// preset stops. FASpeed is empty and keeps its value.
constexpr CPresetAnimations noAnimation{
    .PAAnimateEngine = cbneAtDraw, .PressAnimation = false, .FadeAnimation = false};

// clBtnFace and clBtnShadow name system colours, not RGB values, so code that works on their
// channels has to resolve them first. BLine is empty, which leaves the underline colour alone.
constexpr CPresetColors classicBody{.Leave = clBtnFace, .Enter = clWhite, .Down = clBtnShadow};
// Shared by win32 and linkLook. linkLook repeats two of these values in its pen, so a change here
// also changes how its frame stands out.
constexpr CPresetColors lightBody{.Leave = 0xE1E1E1, .Enter = 0xFBF1E5, .Down = 0xF7E4CC};
// The same colour in all three states, so the caption does not change on hover or press.
constexpr CPresetColors windowText{.Leave = clWindowText, .Enter = clWindowText, .Down = clWindowText};

// The fluent looks draw their frame and corners in the form's colour.
constexpr CPresetLook fluent{.ParentColor = true,
                             .SubTextEnabled = false,
                             .Font = semibold12,
                             .Shape = fluentShape,
                             .Animations = fadeOnly,
                             .Pen = {.Width = 0, .FormSyncedColor = true}};
// Differs from fluent only in its shape. Like the other two fluent looks it writes no body or text
// colours.
constexpr CPresetLook fluentFlat{.ParentColor = true,
                                 .SubTextEnabled = false,
                                 .Font = semibold12,
                                 .Shape = fluentFlatShape,
                                 .Animations = fadeOnly,
                                 .Pen = {.Width = 0, .FormSyncedColor = true}};
// Differs from fluent only in the larger corner rounding of its shape.
constexpr CPresetLook fluentRound{.ParentColor = true,
                                  .SubTextEnabled = false,
                                  .Font = semibold12,
                                  .Shape = fluentRoundShape,
                                  .Animations = fadeOnly,
                                  .Pen = {.Width = 0, .FormSyncedColor = true}};

// The other looks are square, with no underline.
constexpr CPresetLook metro{.SubTextEnabled = false,
                            .Font = semibold12,
                            .Shape = squareShape,
                            .Animations = noAnimation,
                            .Pen = {.Width = 2, .FormSyncedColor = false},
                            .Colors = {.BLine = clWhite},
                            .DownFromPen = true};
// Metro with the sub-text shown and a bold caption. As in metro, the pen colour is empty, so
// DownFromPen works from whatever frame colour the button has then.
constexpr CPresetLook metroLink{.SubTextEnabled = true,
                                .Font = CPresetFont{.Size = 12, .Bold = true, .Name = "Segoe UI Semibold"},
                                .Shape = squareShape,
                                .Animations = noAnimation,
                                .Pen = {.Width = 2, .FormSyncedColor = false},
                                .Colors = {.BLine = clWhite},
                                .DownFromPen = true};
// Has no frame (width 0) and therefore sets its pressed colours itself, white text on black, where
// metro uses DownFromPen.
constexpr CPresetLook metroSimple{.SubTextEnabled = false,
                                  .Font = semibold12,
                                  .Shape = squareShape,
                                  .Animations = noAnimation,
                                  .Pen = {.Width = 0, .FormSyncedColor = false},
                                  .Colors = {.Down = clBlack, .BLine = clWhite},
                                  .TextColors = {.Down = clWhite}};
// Spells out its animations instead of using fadeOnly, because fadeOnly would also write FASpeed;
// here the button keeps its own fade speed. DownFromPen is false, so the pressed colours are left
// as they are.
constexpr CPresetLook metroFade{
    .SubTextEnabled = false,
    .Font = semibold12,
    .Shape = squareShape,
    .Animations = {.PAAnimateEngine = cbneAtDraw, .PressAnimation = false, .FadeAnimation = true},
    .Pen = {.Width = 2, .FormSyncedColor = false},
    .Colors = {.BLine = clWhite}};
// The one look that turns the press animation on and uses cbneComponent. The body is 0x4E4E4E both
// at rest and on hover, so hovering shows in the frame alone, which goes from 0x4E4E4E to
// 0x878787. On press the body turns 0x878787 too and merges with the frame.
constexpr CPresetLook fluentGray{.SubTextEnabled = false,
                                 .Font = CPresetFont{.Size = 10, .Bold = false, .Name = "Segoe UI"},
                                 .Shape = squareShape,
                                 .Animations = {.PAAnimateEngine = cbneComponent,
                                                .PressAnimation = true,
                                                .PAShrinkAmount = 2,
                                                .PADelay = 2,
                                                .FadeAnimation = true,
                                                .FASpeed = 10},
                                 .Pen = {.Color = 0x4E4E4E,
                                         .AltHoverColor = 0x878787,
                                         .AltPressColor = 0x878787,
                                         .Width = 3,
                                         .FormSyncedColor = false,
                                         .EnableAlternativeColors = true},
                                 .Colors = {.Leave = 0x4E4E4E, .Enter = 0x4E4E4E, .Down = 0x878787},
                                 .TextColors = {.Leave = clWhite, .Enter = clWhite, .Down = clWhite}};
// Frame colour is fixed and EnableAlternativeColors stays false, so the frame looks the same in
// every state; hover and press show in the body.
constexpr CPresetLook classic{.SubTextEnabled = false,
                              .Font = tahoma8,
                              .Shape = squareShape,
                              .Animations = fadeOnly,
                              .Pen = {.Color = 0x808080, .Width = 1, .FormSyncedColor = false},
                              .Colors = classicBody,
                              .TextColors = windowText};
// Same values as classic except for the frame colour.
constexpr CPresetLook newClassic{.SubTextEnabled = false,
                                 .Font = tahoma8,
                                 .Shape = squareShape,
                                 .Animations = fadeOnly,
                                 .Pen = {.Color = 0xFF0000, .Width = 1, .FormSyncedColor = false},
                                 .Colors = classicBody,
                                 .TextColors = windowText};
// With EnableAlternativeColors set, the frame takes AltHoverColor on hover and AltPressColor on
// press, alongside the body's own change of colour.
constexpr CPresetLook win32{.SubTextEnabled = false,
                            .Font = tahoma8,
                            .Shape = squareShape,
                            .Animations = fadeOnly,
                            .Pen = {.Color = 0xADADAD,
                                    .AltHoverColor = 0xD77800,
                                    .AltPressColor = 0x995400,
                                    .Width = 1,
                                    .FormSyncedColor = false,
                                    .EnableAlternativeColors = true},
                            .Colors = lightBody,
                            .TextColors = windowText};
// Font is empty, so the caption keeps the button's font; only the sub-text size is written. The
// body is the same at rest and on hover, which leaves the frame and the text colour to show the
// hover.
constexpr CPresetLook aeroLink{.SubTextEnabled = true,
                               .SubTextFontSize = 8,
                               .ButtonIcon = CButtonIcon::cicArrow,
                               .Shape = squareShape,
                               .Animations = fadeOnly,
                               .Pen = {.Color = 0xE1E1E1,
                                       .AltHoverColor = 0xD8D8D8,
                                       .AltPressColor = clSilver,
                                       .Width = 1,
                                       .FormSyncedColor = false,
                                       .EnableAlternativeColors = true},
                               .Colors = {.Leave = 0xF0F0F0, .Enter = 0xF0F0F0, .Down = 0xD8D8D8},
                               .TextColors = {.Leave = 0xDA8B27, .Enter = 0xE54A07, .Down = 0x732006}};
// At rest and on press the frame has the body's colour, 0xE1E1E1 and 0xF7E4CC, so the 3-pixel
// frame stands out only on hover. Unlike aeroLink it leaves the sub-text size alone and keeps one
// text colour.
constexpr CPresetLook linkLook{.SubTextEnabled = true,
                               .ButtonIcon = CButtonIcon::cicArrow,
                               .Shape = squareShape,
                               .Animations = fadeOnly,
                               .Pen = {.Color = 0xE1E1E1,
                                       .AltHoverColor = 0xEAD2B4,
                                       .AltPressColor = 0xF7E4CC,
                                       .Width = 3,
                                       .FormSyncedColor = false,
                                       .EnableAlternativeColors = true},
                               .Colors = lightBody,
                               .TextColors = {.Leave = 0xDA8B27, .Enter = 0xDA8B27, .Down = 0xDA8B27}};
// Every optional is empty. The plain bools are still false, so a reader of this look cannot tell
// "not set" from "off" for them.
constexpr CPresetLook none{};

} // namespace

// Returns a reference to a constant with static lifetime, so callers may keep it and must not
// expect a copy of their own.
const CPresetLook &PresetLook(CButtonPreset kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a preset kind is added.
    switch (kind) {
    // Both kinds get the same object, so a caller that treats them differently has to look at the
    // kind, not at the look.
    case cbprCustom:
    case cbprGlobalApplyColor:
        return none;
    case cbprFluent:
        return fluent;
    case cbprFluentFlat:
        return fluentFlat;
    case cbprFluentRound:
        return fluentRound;
    case cbprMetro:
        return metro;
    case cbprMetroLink:
        return metroLink;
    case cbprMetroSimple:
        return metroSimple;
    case cbprMetroFade:
        return metroFade;
    case cbprFluentGray:
        return fluentGray;
    case cbprClassic:
        return classic;
    case cbprNewClassic:
        return newClassic;
    case cbprWin32:
        return win32;
    case cbprAeroLink:
        return aeroLink;
    case cbprLink:
        return linkLook;
    }
    // Reached only by a value that matches no case, which then changes nothing through the
    // optionals.
    return none;
}
