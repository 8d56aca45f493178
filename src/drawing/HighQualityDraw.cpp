#include "drawing/HighQualityDraw.h"
#include "drawing/PngConversion.h"
#include "drawing/Resample.h"

#include <QPainter>

void DrawBitmapHighQuality(TCanvas &Handle, const TRect &ARect, const TBitmap &Bitmap, std::uint8_t Opacity,
                           bool HighQality, bool EgdeFill)
{
    if (Bitmap.Empty() || ARect.Width() <= 0 || ARect.Height() <= 0)
        return;
    const QRect target = ARect.toQRect();
    const QRect visible = target & QRect(0, 0, Handle.Device()->width(), Handle.Device()->height());
    QPainter *painter = Handle.Painter();
    if (!painter || visible.isEmpty())
        return;
    const QImage scaled =
        Resample(Bitmap.Image(), target.size(), visible.translated(-target.topLeft()),
                 HighQality ? ResampleFilter::Bicubic : ResampleFilter::Bilinear,
                 EgdeFill ? ResampleEdge::Mirror : ResampleEdge::Transparent, float(Opacity) / 255.0f);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(visible.topLeft(), scaled);
}

void DrawHighQuality(TCanvas &Canvas, const TRect &ARect, const TBitmap &Bitmap, std::uint8_t Opacity,
                     bool HighQuality)
{
    DrawBitmapHighQuality(Canvas, ARect, Bitmap, Opacity, HighQuality, false);
}

void DrawHighQuality(TCanvas &Canvas, const TRect &ARect, const TGraphic &Graphic, std::uint8_t Opacity,
                     bool HighQuality)
{
    if (const auto *bitmap = dynamic_cast<const TBitmap *>(&Graphic)) {
        DrawHighQuality(Canvas, ARect, *bitmap, Opacity, HighQuality);
        return;
    }
    TBitmap converted;
    GraphicAssignToBitmap(converted, Graphic);
    DrawHighQuality(Canvas, ARect, converted, Opacity, HighQuality);
}
