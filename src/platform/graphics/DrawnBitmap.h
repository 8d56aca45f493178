#pragma once

#include "platform/graphics/Bitmap.h"

#include <functional>

class QPainter;

// A 32-bit premultiplied bitmap that keeps the drawing it was made from, so that a HiDPI surface
// gets it drawn again at its own resolution instead of enlarged. Its pixels are the drawing at
// scale 1; the drawing paints in the bitmap's own pixels, on a clear ground.
class TDrawnBitmap : public TBitmap
{
public:
    using Drawing = std::function<void(QPainter &)>;
    TDrawnBitmap(int width, int height, Drawing drawing);

    std::unique_ptr<TGraphic> Clone() const override;
    TBitmap ForScale(qreal scale) const override;

private:
    Drawing m_drawing;
};
