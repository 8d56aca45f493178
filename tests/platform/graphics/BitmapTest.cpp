/*
 * Checks that a bitmap's raw rows and its image agree. The tests put pixels in either through the
 * canvas or straight into the bytes that ScanLine returns, then read them back as bytes or as
 * hexPixel's text. Bytes run blue, green, red, alpha, while the hex text starts with alpha, so the
 * same pixel looks reversed in the two forms.
 */
#include "platform/graphics/Bitmap.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

namespace {

// Widens the bytes to int, so that a failed comparison prints numbers and not characters. The
// caller keeps count within the row, as nothing here checks it.
std::vector<int> bytes(const std::uint8_t *row, int count)
{
    return std::vector<int>(row, row + count);
}

TEST(Bitmap, NewBitmapIsEmpty24BitWithAlphaIgnored)
{
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf24bit);
    EXPECT_EQ(bitmap.AlphaFormat(), TAlphaFormat::afIgnored);
    bitmap.SetWidth(3);
    // A width without a height still holds no pixels, so the bitmap stays empty until both are
    // set.
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetHeight(2);
    EXPECT_FALSE(bitmap.Empty());
}

TEST(Bitmap, RowsHoldBlueGreenRedAndTopRowFirst)
{
    TBitmap bitmap(3, 2);
    bitmap.Canvas().Brush.Color = makeColor(10, 20, 30);
    bitmap.Canvas().FillRect({0, 0, 3, 1});
    EXPECT_EQ(bytes(bitmap.ScanLine(0), 9), (std::vector<int>{30, 20, 10, 30, 20, 10, 30, 20, 10}));
    EXPECT_EQ(bytes(bitmap.ScanLine(1), 9), std::vector<int>(9, 0));
    // 24-bit rows are padded to whole 32-bit words.
    EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0), 12);

    // The 24-bit pixels have no alpha to carry over, so the conversion has to fill it in: 255,
    // opaque.
    bitmap.SetPixelFormat(TPixelFormat::pf32bit);
    EXPECT_EQ(bytes(bitmap.ScanLine(0), 4), (std::vector<int>{30, 20, 10, 255}));
}

TEST(Bitmap, AlphaFormatRelabelsTheBytesWithoutChangingThem)
{
    TBitmap bitmap(1, 1, TPixelFormat::pf32bit);
    const std::uint8_t pixel[] = {200, 100, 50, 128};
    std::copy(std::begin(pixel), std::end(pixel), bitmap.ScanLine(0));
    for (TAlphaFormat format :
         {TAlphaFormat::afDefined, TAlphaFormat::afPremultiplied, TAlphaFormat::afIgnored}) {
        bitmap.SetAlphaFormat(format);
        EXPECT_EQ(bytes(bitmap.ScanLine(0), 4), (std::vector<int>{200, 100, 50, 128}));
    }
    bitmap.SetAlphaFormat(TAlphaFormat::afDefined);
    // The bytes 200, 100, 50, 128 are c8, 64, 32, 80 in hex, and read from alpha down to blue they
    // give 803264c8.
    EXPECT_EQ(hexPixel(bitmap.Image(), 0, 0), "803264c8");
}

TEST(Bitmap, ResizingKeepsThePixelsInsideAndZeroesTheNewOnes)
{
    TBitmap bitmap(2, 2, TPixelFormat::pf32bit);
    bitmap.SetAlphaFormat(TAlphaFormat::afPremultiplied);
    bitmap.Canvas().Brush.Color = clRed;
    bitmap.Canvas().FillRect({0, 0, 2, 2});
    // Going from 2 x 2 to 3 x 1 drops the lower row and adds a column: x = 1 keeps its red, x = 2
    // is new and fully transparent.
    bitmap.SetSize(3, 1);
    EXPECT_EQ(bitmap.Height(), 1);
    EXPECT_EQ(hexPixel(bitmap.Image(), 1, 0), "ffff0000");
    EXPECT_EQ(hexPixel(bitmap.Image(), 2, 0), "00000000");
}

TEST(Bitmap, CopiesAreIndependentAndDrawOnTheirOwnCanvas)
{
    TBitmap original(2, 2);
    TBitmap copy = original;
    copy.Canvas().Brush.Color = clWhite;
    copy.Canvas().FillRect({0, 0, 2, 2});
    EXPECT_EQ(hexPixel(copy.Image(), 0, 0), "ffffffff");
    EXPECT_EQ(hexPixel(original.Image(), 0, 0), "ff000000");
}

TEST(Bitmap, AssignTakesAnyPicturesSizeAndPixelsWithAlpha)
{
    TBitmap source(2, 1, TPixelFormat::pf32bit);
    source.SetAlphaFormat(TAlphaFormat::afDefined);
    // Two pixels: pure red at half alpha, then a transparent one.
    const std::uint8_t pixels[] = {0, 0, 255, 128, 0, 0, 0, 0};
    std::copy(std::begin(pixels), std::end(pixels), source.ScanLine(0));

    // The target starts as an empty 24-bit bitmap, so size, pixel format and alpha format all have
    // to come from the source.
    TBitmap target;
    target.Assign(source);
    EXPECT_EQ(target.AlphaFormat(), TAlphaFormat::afDefined);
    EXPECT_EQ(bytes(target.ScanLine(0), 8), std::vector<int>(std::begin(pixels), std::end(pixels)));
}

TEST(Bitmap, SavedDataLoadsBackWithItsAlpha)
{
    TBitmap source(1, 1, TPixelFormat::pf32bit);
    source.SetAlphaFormat(TAlphaFormat::afPremultiplied);
    const std::uint8_t pixel[] = {0, 0, 128, 128};
    std::copy(std::begin(pixel), std::end(pixel), source.ScanLine(0));

    TBitmap loaded;
    ASSERT_TRUE(loaded.LoadFromData(source.SaveToData()));
    EXPECT_EQ(loaded.PixelFormat(), TPixelFormat::pf32bit);
    EXPECT_EQ(loaded.AlphaFormat(), TAlphaFormat::afPremultiplied);
    EXPECT_EQ(hexPixel(loaded.Image(), 0, 0), "80800000");
    // A failed load must leave the picture loaded before it, hence the width that is still 1.
    EXPECT_FALSE(loaded.LoadFromData("not a picture"));
    EXPECT_EQ(loaded.Width(), 1);
}

} // namespace
