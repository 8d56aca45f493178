#pragma once

#include "platform/graphics/Rect.h"

#include <QString>

class TCanvas;

// The window system's text drawing flags that this program uses.
enum : unsigned
{
    DT_VCENTER = 0x4,
    DT_WORDBREAK = 0x10,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_RTLREADING = 0x20000,
    DT_END_ELLIPSIS = 0x8000
};

// Draws text into rect in the canvas's font and font colour, on a transparent background; with
// DT_CALCRECT it draws nothing and sets rect's right and bottom to the bounding box of the text
// (wrapped at word breaks within rect's width when DT_WORDBREAK is given). Unless DT_NOPREFIX is
// given an ampersand underlines the next character and is not shown, and "&&" shows one.
// DT_VCENTER centres text that takes one line. Returns the height of the text.
int DrawText(TCanvas &canvas, const QString &text, TRect &rect, unsigned format);
