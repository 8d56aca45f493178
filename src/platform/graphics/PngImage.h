#pragma once

#include "platform/graphics/Graphic.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

// PNG colour types as the file header stores them.
enum class TPngColorType : std::uint8_t
{
    Grayscale = 0,
    RGB = 2,
    Palette = 3,
    GrayscaleAlpha = 4,
    RGBAlpha = 6
};

enum class TPNGTransparencyMode : std::uint8_t
{
    ptmNone,
    ptmBit,     // one transparent colour, or palette alphas that are all 0 or 255
    ptmPartial, // per-pixel alpha
};

struct TPngPaletteEntry
{
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
};

// A PNG image read with libpng, exposing its header and its rows as stored: a colour row of
// 3 bytes per pixel (blue, green, red) for RGB types and 1 byte per pixel (grey level or palette
// index) otherwise, and for types with alpha an alpha row of 1 byte per pixel. Samples of 16 bits
// are cut to their high byte and samples of fewer than 8 bits take a byte each; BitDepth() still
// tells the header's depth. Images over 16384 pixels on a side are refused.
class TPngImage : public TGraphic
{
public:
    QString ClassName() const override { return QStringLiteral("TPngImage"); }
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TPngImage>(*this); }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    // Decoded by Qt, premultiplied.
    QImage ToImage() const override;
    bool LoadFromData(const QByteArray &data) override;
    QByteArray SaveToData() const override { return m_data; }

    int BitDepth() const { return m_bitDepth; }
    TPngColorType ColorType() const { return m_colorType; }
    TPNGTransparencyMode TransparencyMode() const;

    const std::uint8_t *Scanline(int y) const { return m_colour.data() + std::size_t(y) * colourRowBytes(); }
    // Null for colour types without alpha.
    const std::uint8_t *AlphaScanline(int y) const;
    const std::vector<TPngPaletteEntry> &Palette() const { return m_palette; }
    // The tRNS alpha of a palette index: 255 for indices the chunk leaves out or without one.
    std::uint8_t PaletteAlpha(int index) const;

private:
    std::size_t colourBytesPerPixel() const;
    std::size_t colourRowBytes() const { return std::size_t(m_width) * colourBytesPerPixel(); }
    bool hasAlphaRows() const;

    QByteArray m_data;
    int m_width = 0;
    int m_height = 0;
    int m_bitDepth = 0;
    TPngColorType m_colorType = TPngColorType::RGB;
    bool m_hasTransparency = false;
    std::vector<TPngPaletteEntry> m_palette;
    std::vector<std::uint8_t> m_paletteAlpha;
    std::vector<std::uint8_t> m_colour;
    std::vector<std::uint8_t> m_alpha;
};
