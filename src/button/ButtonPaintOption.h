#pragma once

#include "button/ButtonEnums.h"
#include "platform/graphics/Font.h"
#include "platform/system/Colors.h"

#include <QString>
#include <optional>

class QPaintDevice;
class TGraphic;

// Everything one paint of the button reads, taken from the button before drawing starts, so
// that drawing changes nothing and can be done from a snapshot made by hand. Colours are those
// of the current state at the current fade step, before a disabled button's grey.
struct CButtonPaintOption
{
    bool operator==(const CButtonPaintOption &) const = default;

    int Width = 0, Height = 0;
    // Device pixels per pixel of the surface shown on: the image is drawn at that resolution.
    qreal Scale = 1;
    bool Enabled = true;

    // Frame and body
    TColor Frame = 0;      // the frame and the corners outside a rounded body
    TColor Background = 0; // what a shrunk image leaves uncovered
    int PenWidth = 0;
    TColor Body = 0;
    bool Flat = false;                // a flat body stays in its colour when disabled
    std::optional<TColor> GradientTo; // set: the body runs horizontally from Body to this colour
    bool RoundTransparent = false;
    int RoundAmount = 0;
    int ShrinkX = 0, ShrinkY = 0; // the press animation's shrink of the finished image
    // Keyboard focus: a ring along the edge, in Background's text colour, set off from the body
    // by a line of Background.
    bool FocusRing = false;

    // Texts; the caption colour is the colour of Font
    TFont Font;
    bool ShowCaption = true;
    QString Text;
    struct AutoSize
    {
        bool operator==(const AutoSize &) const = default;
        int Max = -1, Min = -1; // -1: no bound
    };
    std::optional<AutoSize> FontAutoSize; // set: the caption size follows the width
    bool SubTextEnabled = false;
    QString SubText;
    TFont SubTextFont;
    TAlignment Align = TAlignment::taCenter;
    CPosition ImageLayout = CPosition::cpLeft;
    int TextWallSpacing = 0;

    // Icon or picture
    CButtonIcon Icon = CButtonIcon::cicNone;
    QString SegoeIcon;
    bool SegoeMetro = false;
    const TGraphic *Picture = nullptr; // the button's own; drawn in place of the icon
    // The button's window, at whose resolution the icon glyph is fitted; needed with an icon.
    QPaintDevice *IconFitSurface = nullptr;

    // Underline
    bool UnderLine = false;
    bool UnderLineRound = false;
    int UnderLineThickness = 0;
    TColor UnderLineColor = 0;
};
