#pragma once

#include "button/ButtonPaintOption.h"
#include "platform/graphics/Bitmap.h"

// The finished image of a button, drawn from its snapshot alone: frame, body, caption, second
// line, icon or picture, underline, corners and the press shrink; at the snapshot's scale.
TBitmap PaintButton(const CButtonPaintOption &option);
