#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Rect.h"
#include "platform/system/Colors.h"

// Fills Rect with a left-to-right gradient, one vertical line per column in the canvas's pen
// (only its colour changes). Column n of w has start + ceiling(n * (end - start) / w) per
// channel, so the first column is FromColor and the last falls up to one step short of ToColor.
// System colours are resolved first. A rectangle without width draws nothing; otherwise the pen
// keeps the last column's colour.
void GradHorizontal(TCanvas &Canvas, const TRect &Rect, TColor FromColor, TColor ToColor);
