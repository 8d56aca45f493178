#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/PngImage.h"

// Makes the bitmap a copy of the PNG image. An 8-bit image with per-pixel alpha becomes a 32-bit
// bitmap with straight alpha, or premultiplied alpha (each colour times alpha / 255, rounded
// down) when IsPremultipledBitmap is set; any other image goes through the generic conversion
// (TBitmap::Assign). A missing or empty image leaves the bitmap 0 x 0.
void PngImageAssignToBitmap(TBitmap &Bitmap, const TPngImage *PngImage, bool IsPremultipledBitmap);

// A PNG image goes to PngImageAssignToBitmap, premultiplied; any other picture to the generic
// conversion.
void GraphicAssignToBitmap(TBitmap &Bitmap, const TGraphic &Graphic);
