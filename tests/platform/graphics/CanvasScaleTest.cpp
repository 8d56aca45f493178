// Drawing on a bitmap with more device pixels than pixels, as for a HiDPI screen: shapes on whole
// device pixels, lines equally thick all along, neighbours meeting without gaps.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawnBitmap.h"
#include "support/Pixels.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// One device row: '#' for blue, 'o' for lime, '.' for anything else.
std::string deviceRow(const TBitmap &bitmap, int y)
{
    std::string row;
    for (int x = 0; x < bitmap.Image().width(); ++x) {
        const TColor pixel = pixelAt(bitmap.Image(), x, y);
        row += pixel == clBlue ? '#' : pixel == clLime ? 'o' : '.';
    }
    return row;
}

int devicePixel(int v, qreal scale)
{
    return int(std::floor(v * scale + 0.5));
}

class ScaledCanvas : public ::testing::TestWithParam<qreal>
{
protected:
    ScaledCanvas() : bitmap(12, 10, TPixelFormat::pf24bit, GetParam())
    {
        canvas.Brush.Color = clWhite;
        canvas.FillRect({0, 0, 12, 10});
        canvas.Pen.Color = clBlue;
    }
    TBitmap bitmap;
    TCanvas &canvas = bitmap.Canvas();
};

TEST_P(ScaledCanvas, TheBitmapHasDevicePixelsForItsSize)
{
    EXPECT_EQ(bitmap.Width(), 12);
    EXPECT_EQ(bitmap.Image().width(), int(std::ceil(12 * GetParam())));
    EXPECT_EQ(bitmap.Image().devicePixelRatio(), GetParam());
}

// Every side of a one-pixel outline is the same whole number of device pixels, starting at the
// device pixel nearest to the outline's pixel.
TEST_P(ScaledCanvas, AnOutlineIsEquallyThickOnEverySide)
{
    const qreal s = GetParam();
    canvas.Brush.Color = clLime;
    canvas.Rectangle(1, 1, 11, 9);
    canvas.Release();
    const int thick = std::max(1, int(std::lround(s)));
    const std::string band(thick, '#');
    const int left = devicePixel(1, s), right = devicePixel(11, s);
    const std::string middle = deviceRow(bitmap, devicePixel(5, s));
    EXPECT_EQ(middle.substr(left, thick + 1), band + 'o') << middle;
    EXPECT_EQ(middle.substr(right - thick - 1, thick + 1), 'o' + band) << middle;
    EXPECT_EQ(middle.substr(0, left), std::string(left, '.')) << middle;

    std::string vertical;
    for (int y = 0; y < bitmap.Image().height(); ++y) {
        const TColor pixel = pixelAt(bitmap.Image(), devicePixel(5, s), y);
        vertical += pixel == clBlue ? '#' : pixel == clLime ? 'o' : '.';
    }
    const int top = devicePixel(1, s), bottom = devicePixel(9, s);
    EXPECT_EQ(vertical.substr(top, thick + 1), band + 'o') << vertical;
    EXPECT_EQ(vertical.substr(bottom - thick - 1, thick + 1), 'o' + band) << vertical;
}

// Fills and one-pixel lines side by side, as a gradient draws them, cover every device pixel once.
TEST_P(ScaledCanvas, NeighboursMeetWithoutGaps)
{
    for (int x = 0; x < 12; ++x) {
        canvas.Brush.Color = x % 2 ? clBlue : clLime;
        canvas.FillRect({x, 0, x + 1, 5});
        canvas.Pen.Color = x % 2 ? clBlue : clLime;
        canvas.MoveTo(x, 5);
        canvas.LineTo(x, 10);
    }
    canvas.Release();
    const qreal s = GetParam();
    for (int y : {devicePixel(2, s), devicePixel(7, s)}) {
        const std::string row = deviceRow(bitmap, y);
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
        for (int x = 1; x < 12; ++x)
            EXPECT_NE(row[devicePixel(x, s) - 1], row[devicePixel(x, s)]) << "edge " << x << ": " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledCanvas, ::testing::Values(1.25, 1.5, 2.0));

// Red on the left half, blue on the right: the edge is sharp only where the drawing is drawn at
// the resolution it is shown at.
TDrawnBitmap halves()
{
    return TDrawnBitmap(4, 2, [](QPainter &painter) {
        painter.fillRect(QRectF(0, 0, 2, 2), Qt::red);
        painter.fillRect(QRectF(2, 0, 2, 2), Qt::blue);
    });
}

TEST(DrawnBitmap, IsItsDrawingAtScaleOneAndDrawsItselfAgainAtAnyScale)
{
    const TDrawnBitmap drawn = halves();
    EXPECT_EQ(drawn.Image().size(), QSize(4, 2));
    EXPECT_EQ(drawn.PixelFormat(), TPixelFormat::pf32bit);
    EXPECT_EQ(drawn.AlphaFormat(), TAlphaFormat::afPremultiplied);
    EXPECT_EQ(hexRow(drawn.Image(), 0), "ffff0000 ffff0000 ff0000ff ff0000ff");

    const std::unique_ptr<TGraphic> copy = drawn.Clone();
    const TBitmap at3 = dynamic_cast<const TBitmap &>(*copy).ForScale(3);
    EXPECT_EQ(at3.Width(), 4);
    EXPECT_EQ(at3.Image().size(), QSize(12, 6));
    EXPECT_EQ(hexRow(at3.Image(), 5), "ffff0000 ffff0000 ffff0000 ffff0000 ffff0000 ffff0000 "
                                      "ff0000ff ff0000ff ff0000ff ff0000ff ff0000ff ff0000ff");

    const TBitmap plain = drawn; // only the pixels
    EXPECT_EQ(plain.ForScale(3).Image(), drawn.Image());
}

} // namespace
