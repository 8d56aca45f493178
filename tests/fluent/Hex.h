#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <cstdio>
#include <string>

// Colours in hex, for failure messages.
inline std::string hex(TColor color)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(color));
    return text;
}

// The pixel at (x, y) of an image as a TColor.
inline TColor pixelAt(const QImage &image, int x, int y)
{
    return fromQColor(QColor(image.pixel(x, y)));
}
