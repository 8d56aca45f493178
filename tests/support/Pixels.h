#pragma once

#include "platform/graphics/QtColor.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <string>

// The pixel at (x, y) of an image as a TColor (alpha dropped).
inline TColor pixelAt(const QImage &image, int x, int y)
{
    return fromQColor(QColor(image.pixel(x, y)));
}

// The pixel at (x, y) as eight hex digits, alpha first, so that a failed comparison shows it.
inline std::string hexPixel(const QImage &image, int x, int y)
{
    return QString::number(image.pixel(x, y), 16).rightJustified(8, '0').toStdString();
}

// One row of pixels as hexPixel gives them, separated by spaces.
inline std::string hexRow(const QImage &image, int y)
{
    QStringList pixels;
    for (int x = 0; x < image.width(); ++x)
        pixels << QString::fromStdString(hexPixel(image, x, y));
    return pixels.join(' ').toStdString();
}
