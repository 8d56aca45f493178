#pragma once

#include "platform/Bitmap.h"

#include <QColor>
#include <string>

// Pixels as text, so that a failed comparison shows the shape or the value in hex.
inline std::string hexPixel(const TBitmap &bitmap, int x, int y)
{
    return QString::number(bitmap.Image().pixel(x, y), 16).rightJustified(8, '0').toStdString();
}

// One row: '#' for the pen colour, 'o' for the brush colour, '.' for anything else.
inline std::string rowText(const TBitmap &bitmap, int y, TColor pen, TColor brush)
{
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
        const QRgb pixel = bitmap.Image().pixel(x, y) & 0xFFFFFF;
        row += pixel == toQColor(pen).rgb() % 0x1000000     ? '#'
               : pixel == toQColor(brush).rgb() % 0x1000000 ? 'o'
                                                            : '.';
    }
    return row;
}
