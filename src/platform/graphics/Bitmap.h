#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphic.h"

#include <QImage>
#include <cstdint>

enum class TPixelFormat : std::uint8_t
{
    pf24bit,
    pf32bit
};

// How the fourth byte of a 32-bit pixel is meant: not at all, straight alpha, or alpha that the
// colours are already multiplied by.
enum class TAlphaFormat : std::uint8_t
{
    afIgnored,
    afDefined,
    afPremultiplied
};

// A device-independent bitmap in memory: rows of 3-byte (blue, green, red; rows padded to 4
// bytes) or 4-byte (blue, green, red, alpha) pixels, top row first. Changing the alpha format
// relabels the bytes without changing them; changing the pixel format converts them. New pixels
// are all zero bytes. A bitmap 0 wide or high holds no pixels but keeps the other size. A new
// bitmap is empty, 24-bit, alpha ignored.
//
// A bitmap for a HiDPI screen has a scale, the screen's device pixel ratio: its sizes stay in
// the 96-dpi pixels that drawing measures in, while its pixels (rows, scan lines, Image()) are
// device pixels, the size times the scale rounded up, so that its canvas draws at the screen's
// own resolution.
class TBitmap : public TGraphic
{
public:
    TBitmap();
    TBitmap(int width, int height, TPixelFormat format = TPixelFormat::pf24bit, qreal scale = 1);
    // Copies take the pixels and formats; each bitmap has a canvas of its own.
    TBitmap(const TBitmap &other);
    TBitmap &operator=(const TBitmap &other);
    ~TBitmap() override;

    QString ClassName() const override { return QStringLiteral("TBitmap"); }
    std::unique_ptr<TGraphic> Clone() const override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    QImage ToImage() const override { return m_image; }
    // Any image format Qt reads; a picture with alpha becomes 32-bit premultiplied. Saves PNG.
    bool LoadFromData(const QByteArray &data) override;
    QByteArray SaveToData() const override;

    // Keeps the pixels that stay inside the new size.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    TPixelFormat PixelFormat() const { return m_pixelFormat; }
    void SetPixelFormat(TPixelFormat format);
    TAlphaFormat AlphaFormat() const { return m_alphaFormat; }
    void SetAlphaFormat(TAlphaFormat format);

    qreal Scale() const { return m_scale; }
    // The pixels to draw on a surface of that scale: the bitmap's own, unless it can draw itself
    // again at the surface's resolution.
    virtual TBitmap ForScale(qreal scale) const;

    // The bytes of row y (0 is the top row).
    std::uint8_t *ScanLine(int y);
    const std::uint8_t *ScanLine(int y) const { return m_image.constScanLine(y); }
    // The pixels as Qt sees them; the bytes are the bitmap's own, not a copy.
    const QImage &Image() const { return m_image; }

    // Becomes a copy of any picture: its size and pixels, 32-bit premultiplied unless the
    // picture is a bitmap, which is copied as it is.
    void Assign(const TGraphic &source);

    TCanvas &Canvas() { return m_canvas; }

private:
    QImage::Format qtFormat() const;
    void setImage(QImage image);
    void takeImage(QImage image); // and its size

    int m_width = 0;
    int m_height = 0;
    TPixelFormat m_pixelFormat = TPixelFormat::pf24bit;
    TAlphaFormat m_alphaFormat = TAlphaFormat::afIgnored;
    qreal m_scale = 1;
    QImage m_image;
    TCanvas m_canvas{&m_image}; // declared after the image, so it stops painting on it first
};
