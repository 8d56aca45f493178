#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/Rect.h"

#include <cstdint>

// Draws the whole bitmap scaled into ARect on the canvas, blended over what is there, with
// Opacity / 255 applied to every pixel's alpha. HighQality picks bicubic over bilinear filtering;
// EgdeFill makes samples beyond the bitmap's edges come from the mirrored bitmap, so that
// scaled edges stay solid instead of fading out. 32-bit bitmaps are read as premultiplied
// whatever their alpha format, 24-bit ones as opaque. An empty bitmap or a rectangle without
// area draws nothing.
void DrawBitmapHighQuality(TCanvas &Handle, const TRect &ARect, const TBitmap &Bitmap, std::uint8_t Opacity,
                           bool HighQality, bool EgdeFill);

// The canvas forms: no mirrored edges. A picture that is not a bitmap is converted into a
// temporary bitmap first (GraphicAssignToBitmap).
void DrawHighQuality(TCanvas &Canvas, const TRect &ARect, const TBitmap &Bitmap, std::uint8_t Opacity,
                     bool HighQuality);
void DrawHighQuality(TCanvas &Canvas, const TRect &ARect, const TGraphic &Graphic, std::uint8_t Opacity,
                     bool HighQuality);
