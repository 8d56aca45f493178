#pragma once

#include "button/ButtonAnimations.h"
#include "button/ButtonColors.h"
#include "button/ButtonEnums.h"
#include "button/ButtonFontAutoSize.h"
#include "button/ButtonGradientSet.h"
#include "button/ButtonPen.h"
#include "button/ButtonPresets.h"
#include "button/ButtonUnderLine.h"
#include "button/GlobalPreset.h"
#include "platform/graphics/Font.h"
#include "platform/system/Colors.h"
#include "theme/AccentColorCache.h"

#include <QString>

// The button's published look as one value: what it shows, and what its preset, the accent colour
// and the form write into it. The widget keeps one and recomputes it when an input changes, so
// that painting only reads.
struct CButtonLook
{
    CButtonPresets Preset;
    CButtonColors Colors, TextColors;
    CButtonGradientSet Gradient;
    CButtonPen Pen;
    CButtonUnderLine UnderLine;
    CButtonAnimations Animations;
    CButtonFontAutoSize FontAutoSize;
    TFont Font, SubTextFont;
    QString Text, SubText, SegoeIcon;
    bool ShowCaption = true;
    bool SubTextEnabled = false;
    bool FlatButton = false;
    bool FlatComplete = false;
    bool RoundTransparent = true;
    bool ParentColor = true;
    bool SegoeMetro = false;
    bool CustomTransparentColor = false;
    int RoundAmount = 10;
    int TextWallSpacing = 10;
    TColor PictureTransparentColor = clWhite;
    CButtonIcon Icon = CButtonIcon::cicNone;
    TAlignment Align = TAlignment::taCenter;
    CPosition ImageLayout = CPosition::cpLeft;
    CAccentColor Accent = CAccentColor::acAccentAdjust;
};

// The fade between two states; it stands at the look's Animations.TimeProg.
struct CButtonFade
{
    CButtonState From = CButtonState::mbsLeave, To = CButtonState::mbsLeave;
};

// What the look is computed from besides itself.
struct CLookInputs
{
    TColor AccentColor = 0; // the colour of the look's Accent
    CGlobalPreset Global{};
    TColor FormColor = 0;        // the window's background
    TColor ParentBackground = 0; // the parent's background
    CButtonFade Fade{};
    bool Enabled = true;
};

// With the global preset synced, its kind and colour replace the button's.
void ApplyGlobalPreset(CButtonPresets &preset, const CGlobalPreset &global);
// The body colours derived from `accent`.
void ApplyAccent(CButtonColors &colors, TColor accent);
// Writes the look of look.Preset's kind; cbprCustom writes nothing.
void ApplyPreset(CButtonLook &look, const CGlobalPreset &global);
// The whole computation, in the order in which each beats the one before: global preset, accent,
// preset, then the frame colour from the form and the second line in the caption's colour.
CButtonLook Restyled(CButtonLook look, const CLookInputs &in);

// The body colour (the gradient's second colour with `gradient`) at a fade step; a flat body is
// the frame colour shaded per state.
TColor FadeBrushColor(const CButtonLook &look, const CButtonFade &fade, bool isflat, bool gradient);
TColor FadeFontColor(const CButtonLook &look, const CButtonFade &fade);
// The caption's colour at this fade step, before a disabled button's grey.
TColor CaptionColor(const CButtonLook &look, const CButtonFade &fade, bool enabled);
