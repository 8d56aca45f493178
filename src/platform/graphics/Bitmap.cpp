/*
 * Keeps a QImage in step with a logical size, a scale and two format fields, which qtFormat
 * combines into one Qt format. The canvas may hold an open painter on that image, so it is
 * released before the pixels are replaced, relabelled or handed out for writing. Loading and
 * assigning set the format fields first, because the conversion that follows reads them through
 * qtFormat.
 */
#include "platform/graphics/Bitmap.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>
#include <cstring>

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format, qreal scale)
    : m_pixelFormat(format), m_scale(scale)
{
    // The size fields are still 0 here, so SetSize takes any nonzero size as a change and
    // allocates.
    SetSize(width, height);
}

// The canvas is not copied: its default initializer points it at this object's own m_image.
TBitmap::TBitmap(const TBitmap &other)
    : TGraphic(other), m_width(other.m_width), m_height(other.m_height), m_pixelFormat(other.m_pixelFormat),
      m_alphaFormat(other.m_alphaFormat), m_scale(other.m_scale), m_image(other.m_image)
{
}

TBitmap &TBitmap::operator=(const TBitmap &other)
{
    if (this != &other) {
        TGraphic::operator=(other);
        m_width = other.m_width;
        m_height = other.m_height;
        m_pixelFormat = other.m_pixelFormat;
        m_alphaFormat = other.m_alphaFormat;
        m_scale = other.m_scale;
        setImage(other.m_image);
    }
    return *this;
}

TBitmap::~TBitmap() = default;

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    return std::make_unique<TBitmap>(*this);
}

TBitmap TBitmap::ForScale(qreal) const
{
    return *this;
}

QImage::Format TBitmap::qtFormat() const
{
    // The alpha format has no say here, as 24-bit pixels have no fourth byte.
    if (m_pixelFormat == TPixelFormat::pf24bit)
        return QImage::Format_BGR888;
    switch (m_alphaFormat) {
    case TAlphaFormat::afIgnored:
        return QImage::Format_RGB32;
    case TAlphaFormat::afDefined:
        return QImage::Format_ARGB32;
    case TAlphaFormat::afPremultiplied:
        break;
    }
    return QImage::Format_ARGB32_Premultiplied;
}

void TBitmap::setImage(QImage image)
{
    m_canvas.Release();
    m_image = std::move(image);
}

void TBitmap::takeImage(QImage image)
{
    m_width = image.width();
    m_height = image.height();
    m_scale = 1;
    // Must agree with m_scale, since the painter takes its scale from the image; the source may
    // carry another ratio.
    image.setDevicePixelRatio(1);
    setImage(std::move(image));
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    if (width == 0 || height == 0) {
        setImage(QImage());
        return;
    }
    // Rounding up keeps the last partial pixel: width 5 at scale 1.5 gives 8 device pixels.
    QImage image(int(std::ceil(width * m_scale)), int(std::ceil(height * m_scale)), qtFormat());
    image.setDevicePixelRatio(m_scale);
    std::memset(image.bits(), 0, image.sizeInBytes()); // fill() would make the alpha of RGB32 opaque
    if (!m_image.isNull()) {
        QPainter painter(&image);
        // Copies the old pixels, alpha included, instead of blending them onto the zero bytes.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_image);
    }
    setImage(std::move(image));
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == m_pixelFormat)
        return;
    m_pixelFormat = format;
    if (!m_image.isNull())
        setImage(m_image.convertToFormat(qtFormat()));
}

void TBitmap::SetAlphaFormat(TAlphaFormat format)
{
    if (format == m_alphaFormat)
        return;
    m_alphaFormat = format;
    // For 24-bit pixels qtFormat does not change; the new alpha format then counts only once
    // SetPixelFormat makes them 32-bit.
    if (!m_image.isNull() && m_image.format() != qtFormat()) {
        m_canvas.Release();
        m_image.reinterpretAsFormat(qtFormat());
    }
}

std::uint8_t *TBitmap::ScanLine(int y)
{
    // The returned pointer is good only until the pixels are replaced, as by SetSize or
    // SetPixelFormat.
    m_canvas.Release();
    return m_image.scanLine(y);
}

void TBitmap::Assign(const TGraphic &source)
{
    if (const auto *bitmap = dynamic_cast<const TBitmap *>(&source)) {
        *this = *bitmap;
        return;
    }
    m_pixelFormat = TPixelFormat::pf32bit;
    m_alphaFormat = TAlphaFormat::afPremultiplied;
    takeImage(source.Empty() ? QImage() : source.ToImage().convertToFormat(qtFormat()));
}

bool TBitmap::LoadFromData(const QByteArray &data)
{
    QImage image;
    // Returns before any member is touched, so undecodable data leaves the old picture in place.
    if (!image.loadFromData(data))
        return false;
    m_pixelFormat = image.hasAlphaChannel() ? TPixelFormat::pf32bit : TPixelFormat::pf24bit;
    m_alphaFormat = image.hasAlphaChannel() ? TAlphaFormat::afPremultiplied : TAlphaFormat::afIgnored;
    takeImage(image.convertToFormat(qtFormat()));
    return true;
}

QByteArray TBitmap::SaveToData() const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Saving a null image writes nothing, so an empty bitmap gives empty data.
    m_image.save(&buffer, "PNG"); // lossless and keeps alpha

    return data;
}
