/*
 * Checks how a bitmap is drawn scaled, with opacity and with a choice of edge treatment, and how
 * other pictures reach the same drawing. Sources are built from raw premultiplied bytes and drawn
 * onto a small target, whose rows are compared as ARGB hex text. Bytes are given as blue, green,
 * red, alpha, so {64, 128, 255, 255} reads back as ffff8040. In the calls the opacity comes first,
 * then the high quality flag, then whether edges are mirrored.
 */
#include "drawing/HighQualityDraw.h"
#include "PngFixture.h"
#include "drawing/PNGObject.h"
#include "platform/graphics/DrawnBitmap.h"
#include "support/Pixels.h"

#include <QPainter>
#include <QString>
#include <gtest/gtest.h>

namespace {

// Bytes run blue, green, red, alpha, row after row. Rows beyond the given bytes are not written,
// and without bytes the bitmap serves as a transparent target.
TBitmap premultiplied(int width, int height, std::initializer_list<std::uint8_t> bytes = {})
{
    TBitmap bitmap(width, height, TPixelFormat::pf32bit);
    bitmap.SetAlphaFormat(TAlphaFormat::afPremultiplied);
    // The end is tested once per row only, so the bytes must make up whole rows of 4 * width.
    auto byte = bytes.begin();
    for (int y = 0; y < height && byte != bytes.end(); ++y)
        for (int i = 0; i < 4 * width; ++i)
            bitmap.ScanLine(y)[i] = *byte++;
    return bitmap;
}

// One opacity and the row it must give.
struct OpacityCase
{
    int opacity;
    bool highQuality;
    const char *row; // ARGB, premultiplied
};

class DrawOpacity : public ::testing::TestWithParam<OpacityCase>
{
};

// Drawn at its own size onto a transparent bitmap, so only the opacity changes the pixels.
TEST_P(DrawOpacity, ScalesEveryChannelOfEveryPixel)
{
    const OpacityCase &c = GetParam();
    const TBitmap source = premultiplied(2, 1, {64, 128, 255, 255, 0, 0, 128, 128});
    TBitmap target = premultiplied(2, 1);
    DrawBitmapHighQuality(target.Canvas(), {0, 0, 2, 1}, source, std::uint8_t(c.opacity), c.highQuality,
                          false);
    EXPECT_EQ(hexRow(target.Image(), 0), c.row);
}

// At opacity 100 the channels 255, 128 and 64 become 100, 50 and 25, or 64, 32 and 19 in hex.
// Alpha shrinks along with the colours, which keeps the pixel premultiplied. At 255 the pixels
// come through unchanged in both qualities.
INSTANTIATE_TEST_SUITE_P(Cases, DrawOpacity,
                         ::testing::Values(OpacityCase{255, false, "ffff8040 80800000"},
                                           OpacityCase{255, true, "ffff8040 80800000"},
                                           OpacityCase{254, false, "fefe7f40 7f7f0000"},
                                           OpacityCase{100, true, "64643219 32320000"}));

TEST(DrawBitmapHighQuality, ScalesTheWholeBitmapIntoTheRectangleOnly)
{
    const TBitmap source = premultiplied(2, 1, {0, 0, 255, 255, 255, 0, 0, 255}); // red, blue
    TBitmap target = premultiplied(6, 4);
    DrawBitmapHighQuality(target.Canvas(), {1, 1, 5, 3}, source, 255, false, true);
    // Bilinear with pixel centres matched: a quarter of the way in, then three quarters.
    const std::string row = "00000000 ffff0000 ffbf0040 ff4000bf ff0000ff 00000000";
    EXPECT_EQ(hexRow(target.Image(), 0), "00000000 00000000 00000000 00000000 00000000 00000000");
    EXPECT_EQ(hexRow(target.Image(), 1), row);
    EXPECT_EQ(hexRow(target.Image(), 2), row);
    EXPECT_EQ(hexRow(target.Image(), 3), "00000000 00000000 00000000 00000000 00000000 00000000");

    // Shrunk to one pixel, both source pixels count equally: half red and half blue, each 80 in
    // hex.
    TBitmap small = premultiplied(1, 1);
    DrawBitmapHighQuality(small.Canvas(), {0, 0, 1, 1}, source, 255, false, true);
    EXPECT_EQ(hexRow(small.Image(), 0), "ff800080");
}

// Mirrored edges blend the border with its own colour, clamped ones with transparency. The corner
// fades along both axes and so has the stricter limit of 160, while (7, 4) fades along one. The
// middle must be solid in both cases.
TEST(DrawBitmapHighQuality, MirroredEdgesStaySolidWhereClampedEdgesFade)
{
    const TBitmap red = premultiplied(2, 2, {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255});
    for (bool highQuality : {false, true}) {
        TBitmap mirrored = premultiplied(8, 8), clamped = premultiplied(8, 8);
        DrawBitmapHighQuality(mirrored.Canvas(), {0, 0, 8, 8}, red, 255, highQuality, true);
        DrawBitmapHighQuality(clamped.Canvas(), {0, 0, 8, 8}, red, 255, highQuality, false);
        for (int y : {0, 3, 7})
            EXPECT_EQ(hexRow(mirrored.Image(), y),
                      "ffff0000 ffff0000 ffff0000 ffff0000 ffff0000 ffff0000 ffff0000 ffff0000");
        EXPECT_LT(qAlpha(clamped.Image().pixel(0, 0)), 160) << highQuality;
        EXPECT_LT(qAlpha(clamped.Image().pixel(7, 4)), 255) << highQuality;
        EXPECT_EQ(clamped.Image().pixel(4, 4), 0xffff0000u) << highQuality;
    }
}

// In premultiplied blending the source colour is simply added, so colour bytes left under an alpha
// of 0 would tint the lime target unless they are ignored.
TEST(DrawBitmapHighQuality, ZeroAlphaDrawsNothingWhateverTheColourBytes)
{
    const TBitmap clear = premultiplied(2, 1, {255, 255, 255, 0, 40, 50, 60, 0});
    TBitmap target(3, 2);
    target.Canvas().Brush.Color = clLime;
    target.Canvas().FillRect({0, 0, 3, 2});
    DrawBitmapHighQuality(target.Canvas(), {0, 0, 3, 2}, clear, 255, true, true);
    EXPECT_EQ(hexRow(target.Image(), 0), "ff00ff00 ff00ff00 ff00ff00");
    EXPECT_EQ(hexRow(target.Image(), 1), "ff00ff00 ff00ff00 ff00ff00");
}

TEST(DrawBitmapHighQuality, BlendsOverTheTargetAndReadsTwentyFourBitBitmapsAsOpaque)
{
    TBitmap opaque(1, 1);
    opaque.Canvas().Brush.Color = clRed;
    opaque.Canvas().FillRect({0, 0, 1, 1});
    // Half blue over white: the white keeps 127 of 255, which gives 7f for red and green, and blue
    // adds 128 to reach ff.
    const TBitmap halfBlue = premultiplied(1, 1, {128, 0, 0, 128});
    TBitmap target(2, 1);
    target.Canvas().Brush.Color = clWhite;
    target.Canvas().FillRect({0, 0, 2, 1});
    DrawBitmapHighQuality(target.Canvas(), {0, 0, 1, 1}, opaque, 255, false, false);
    DrawBitmapHighQuality(target.Canvas(), {1, 0, 2, 1}, halfBlue, 255, false, false);
    EXPECT_EQ(hexRow(target.Image(), 0), "ffff0000 ff7f7fff");
}

TEST(DrawBitmapHighQuality, NothingHappensForEmptyBitmapsOrRectanglesAndOffCanvasPartsAreCut)
{
    const TBitmap dot = premultiplied(1, 1, {0, 0, 255, 255});
    TBitmap target = premultiplied(2, 2);
    DrawBitmapHighQuality(target.Canvas(), {0, 0, 2, 2}, TBitmap(), 255, false, false);
    // A rectangle without width, then one with left and right swapped.
    DrawBitmapHighQuality(target.Canvas(), {1, 1, 1, 2}, dot, 255, false, false);
    DrawBitmapHighQuality(target.Canvas(), {2, 0, 0, 2}, dot, 255, false, false);
    EXPECT_EQ(hexRow(target.Image(), 0), "00000000 00000000");
    // Reaches far beyond the 2 x 2 target. Mirrored edges keep the one visible pixel pure red.
    DrawBitmapHighQuality(target.Canvas(), {1, 1, 40, 40}, dot, 255, false, true);
    EXPECT_EQ(hexRow(target.Image(), 1), "00000000 ffff0000");
    // The target has no pixels here, so there is nothing to compare; the call only has to return.
    TBitmap empty;
    DrawBitmapHighQuality(empty.Canvas(), {0, 0, 2, 2}, dot, 255, false, false);
}

TEST(DrawHighQuality, PicturesAreConvertedPremultipliedAndBitmapsDrawnAsTheyAre)
{
    PngFixture fixture; // half-transparent (red 200, green 100, blue 50)
    fixture.samples = {200, 100, 50, 128};
    TPNGObject png;
    ASSERT_TRUE(png.LoadFromData(fixture.write()));
    TBitmap target = premultiplied(2, 1);
    // Both pictures are passed as TGraphic, so the function itself has to tell a PNG from a
    // bitmap. The PNG's 200, 100 and 50 at alpha 128 become 100, 50 and 25, or 64, 32 and 19 in
    // hex.
    DrawHighQuality(target.Canvas(), {0, 0, 1, 1}, static_cast<const TGraphic &>(png), 255, false);
    const TGraphic &bitmap = premultiplied(1, 1, {0, 0, 255, 255});
    DrawHighQuality(target.Canvas(), {1, 0, 2, 1}, bitmap, 100, false);
    EXPECT_EQ(hexRow(target.Image(), 0), "80643219 64640000");
}

// On a surface of scale 2 a 4 x 2 bitmap fills 8 x 4 device pixels. One that keeps its drawing
// (red left half, blue right half) is drawn again at that resolution, with a sharp edge; its
// pixels alone are enlarged, and the edge blurs.
TEST(DrawBitmapHighQuality, OnAScaledSurfaceADrawnBitmapIsDrawnAgainNotEnlarged)
{
    const TDrawnBitmap drawn(4, 2, [](QPainter &painter) {
        painter.fillRect(QRectF(0, 0, 2, 2), Qt::red);
        painter.fillRect(QRectF(2, 0, 2, 2), Qt::blue);
    });
    // Takes the source by reference, so a TDrawnBitmap keeps its drawing on the way in. The canvas
    // is released before the image is read.
    const auto rowAtScale2 = [](const TBitmap &source) {
        TBitmap target(4, 2, TPixelFormat::pf32bit, 2);
        DrawBitmapHighQuality(target.Canvas(), {0, 0, 4, 2}, source, 255, false, false);
        target.Canvas().Release();
        return hexRow(target.Image(), 2);
    };
    const char *sharp = "ffff0000 ffff0000 ffff0000 ffff0000 ff0000ff ff0000ff ff0000ff ff0000ff";
    EXPECT_EQ(rowAtScale2(drawn), sharp);
    // Copying into a plain TBitmap cuts off the derived part, and with it the drawing; only the
    // pixels remain.
    const TBitmap pixelsOnly = drawn;
    EXPECT_NE(rowAtScale2(pixelsOnly), sharp);
}

} // namespace
