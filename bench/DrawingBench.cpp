/*
 * Times picture scaling and a horizontal gradient on a 121 x 40 bitmap in memory, without any
 * window. One antialiased test picture feeds both picture benchmarks: DrawPicture hands it over as
 * a graphic, while DrawBitmap converts it before its timed loop, so comparing the two shows what
 * the conversion costs per call.
 */
#include "drawing/Gradient.h"
#include "drawing/HighQualityDraw.h"
#include "drawing/PNGObject.h"
#include "drawing/PngConversion.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A 40 x 40 picture with soft edges, as the button's pictures are: a PNG with per-pixel alpha.
const TPNGObject &picture()
{
    // Built on the first call and shared by later ones.
    static const TPNGObject png = [] {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(16, 124, 16));
        painter.setPen(Qt::NoPen);
        // The circle leaves a transparent margin of 2 pixels, and antialiasing gives its rim
        // partial alpha.
        painter.drawEllipse(QRectF(2, 2, 36, 36));
        // Painting must be finished before the image is encoded below.
        painter.end();
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        TPNGObject result;
        result.LoadFromData(data);
        return result;
    }();
    return png;
}

// The button's path: the picture form, converting the PNG on every call.
void DrawPicture(benchmark::State &state)
{
    TBitmap target(121, 40);
    const TRect rect{0, 0, int(state.range(0)), int(state.range(1))};
    for (auto _ : state)
        DrawHighQuality(target.Canvas(), rect, static_cast<const TGraphic &>(picture()), 255, false);
}
// The arguments are the target's width and height: 26 x 26 shrinks the 40 x 40 picture, 121 x 40
// asks for the whole bitmap.
BENCHMARK(DrawPicture)->Args({26, 26})->Args({121, 40});

// The drawing alone, from a bitmap converted once.
void DrawBitmap(benchmark::State &state)
{
    TBitmap source;
    GraphicAssignToBitmap(source, picture());
    TBitmap target(121, 40);
    const TRect rect{0, 0, int(state.range(0)), int(state.range(1))};
    for (auto _ : state)
        DrawHighQuality(target.Canvas(), rect, source, 255, bool(state.range(2)));
}
// The third argument becomes the last parameter of DrawHighQuality, so both sizes run with it off
// and on.
BENCHMARK(DrawBitmap)->Args({26, 26, 0})->Args({121, 40, 0})->Args({26, 26, 1})->Args({121, 40, 1});

void Gradient(benchmark::State &state)
{
    TBitmap target(121, 40);
    const TRect rect{0, 0, int(state.range(0)), 40};
    for (auto _ : state)
        GradHorizontal(target.Canvas(), rect, 0xD47800, 0xF3F3F3);
}
BENCHMARK(Gradient)->Arg(121);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
