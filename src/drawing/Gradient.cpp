/*
 * Blends two colours across a rectangle, computing each column from the start colour and its
 * offset, so that rounding errors do not add up.
 */
#include "drawing/Gradient.h"

#include <cmath>

void GradHorizontal(TCanvas &Canvas, const TRect &Rect, TColor FromColor, TColor ToColor)
{
    const TColor from = ColorToRGB(FromColor), to = ColorToRGB(ToColor);
    const int csize = Rect.Right - Rect.Left;
    // Also keeps the divisions below from dividing by zero.
    if (csize <= 0)
        return;
    // Extended precision, so that the ceilings land where they always have.
    const long double dr = (long double)(colorRed(to) - colorRed(from)) / csize;
    const long double dg = (long double)(colorGreen(to) - colorGreen(from)) / csize;
    const long double db = (long double)(colorBlue(to) - colorBlue(from)) / csize;
    for (int x = Rect.Left; x < Rect.Right; ++x) {
        // A channel going from 0 to 255 over 4 columns steps by 63.75 and gives 0, 64, 128, 192.
        // Going from 255 to 0 it gives 255, 192, 128, 64, because the ceiling of a negative offset
        // rounds towards zero.
        const int cnt = x - Rect.Left;
        Canvas.Pen.Color =
            makeColor(colorRed(from) + int(std::ceil(cnt * dr)), colorGreen(from) + int(std::ceil(cnt * dg)),
                      colorBlue(from) + int(std::ceil(cnt * db)));
        Canvas.MoveTo(x, Rect.Top);
        Canvas.LineTo(x, Rect.Bottom);
    }
}
