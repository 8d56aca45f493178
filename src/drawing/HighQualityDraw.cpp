/*
 * Draws pictures scaled and blended, with every overload ending in DrawBitmapHighQuality. That
 * function turns the rectangle into device pixels, cuts it to the surface, resamples only the part
 * that shows and hands the result to the canvas.
 */
#include "drawing/HighQualityDraw.h"
#include "drawing/PngConversion.h"
#include "drawing/Resample.h"

void DrawBitmapHighQuality(TCanvas &Handle, const TRect &ARect, const TBitmap &Bitmap, std::uint8_t Opacity,
                           bool HighQality, bool EgdeFill)
{
    // Resample divides by the scaled size and takes remainders by twice the source size, so
    // neither may be zero.
    if (Bitmap.Empty() || ARect.Width() <= 0 || ARect.Height() <= 0)
        return;
    // Scaled straight to the device pixels the rectangle covers: on a HiDPI surface the bitmap's
    // own pixels are resampled once, to the resolution shown.
    const QRect target = Handle.DeviceRect(ARect);
    // Limits the work to pixels that can be seen, however large the scaled bitmap would be.
    const QRect visible = target & Handle.DeviceBounds();
    if (visible.isEmpty())
        return;
    const TBitmap source = Bitmap.ForScale(Handle.Scale());
    // Resample wants the visible part relative to the scaled image's own corner: with a target
    // starting at x = -20 and a surface starting at 0, the visible part starts at column 20.
    const QImage scaled =
        Resample(source.Image(), target.size(), visible.translated(-target.topLeft()),
                 HighQality ? ResampleFilter::Bicubic : ResampleFilter::Bilinear,
                 EgdeFill ? ResampleEdge::Mirror : ResampleEdge::Transparent, float(Opacity) / 255.0f);
    Handle.DrawDevicePixels(visible.topLeft(), scaled);
}

void DrawHighQuality(TCanvas &Canvas, const TRect &ARect, const TBitmap &Bitmap, std::uint8_t Opacity,
                     bool HighQuality)
{
    DrawBitmapHighQuality(Canvas, ARect, Bitmap, Opacity, HighQuality, false);
}

void DrawHighQuality(TCanvas &Canvas, const TRect &ARect, const TGraphic &Graphic, std::uint8_t Opacity,
                     bool HighQuality)
{
    // A bitmap is drawn as it is, without the cost of a converted copy.
    if (const auto *bitmap = dynamic_cast<const TBitmap *>(&Graphic)) {
        DrawHighQuality(Canvas, ARect, *bitmap, Opacity, HighQuality);
        return;
    }
    TBitmap converted;
    GraphicAssignToBitmap(converted, Graphic);
    DrawHighQuality(Canvas, ARect, converted, Opacity, HighQuality);
}
