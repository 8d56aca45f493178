#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <png.h>
#include <vector>

// A small PNG for a test, written with libpng. Samples are given row after row as the file
// stores them (red before blue, 16-bit samples high byte first); bit depth 8 or 16.
struct PngFixture
{
    int width = 1;
    int height = 1;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    std::vector<std::uint8_t> samples;
    std::vector<png_color> palette;
    std::vector<std::uint8_t> paletteAlpha;
    std::optional<png_color_16> transparentColour;

    QByteArray write() const;
};
