#pragma once

#include "platform/graphics/Bitmap.h"

// The 40 x 40 pictures of the small list buttons, drawn by the program itself: 32 bits per pixel,
// alpha premultiplied.
TBitmap PlusPicture();   // a green plus sign: add
TBitmap DeletePicture(); // a white document with a red circular delete mark: delete selected
