/*
 * Runs a stored drawing function on a fresh bitmap of the requested scale, and fills the object's
 * own pixels the same way at scale 1.
 */
#include "platform/graphics/DrawnBitmap.h"

#include <QPainter>

TDrawnBitmap::TDrawnBitmap(int width, int height, Drawing drawing) : m_drawing(std::move(drawing))
{
    SetSize(width, height);
    // The qualified call replaces only the base part; ForScale reads the size set just before.
    TBitmap::operator=(ForScale(1));
}

std::unique_ptr<TGraphic> TDrawnBitmap::Clone() const
{
    return std::make_unique<TDrawnBitmap>(*this);
}

TBitmap TDrawnBitmap::ForScale(qreal scale) const
{
    TBitmap bitmap(Width(), Height(), TPixelFormat::pf32bit, scale);
    bitmap.SetAlphaFormat(TAlphaFormat::afPremultiplied);
    if (QPainter *painter = bitmap.Canvas().Painter())
        m_drawing(*painter);
    bitmap.Canvas().Release();
    return bitmap;
}
