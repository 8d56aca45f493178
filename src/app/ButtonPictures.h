#pragma once

#include "platform/graphics/DrawnBitmap.h"

// The 40 x 40 pictures of the small list buttons, drawn by the program itself: 32 bits per pixel,
// alpha premultiplied, drawn again at a HiDPI screen's resolution.
TDrawnBitmap PlusPicture();   // a green plus sign: add
TDrawnBitmap DeletePicture(); // a white document with a red circular delete mark: delete selected
