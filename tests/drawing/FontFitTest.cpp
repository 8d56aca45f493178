/*
 * Checks the search for the largest font size at which a text fits a box, including that the
 * canvas is left with the size returned. The expected sizes come from measuring the text on the
 * same canvas, not from fixed pixel counts.
 */
#include "drawing/FontFit.h"
#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

namespace {

const QString text = QStringLiteral("Replace");

// Leaves the canvas font at the measured size, so the order of calls decides which size is set
// afterwards.
QSize extentAt(TCanvas &canvas, int size)
{
    canvas.Font.SetSize(size);
    return canvas.TextExtent(text);
}

TEST(GetMaxFontSize, EmptyTextGivesZeroAndLeavesTheFont)
{
    TBitmap bitmap(10, 10);
    bitmap.Canvas().Font.SetSize(17);
    EXPECT_EQ(GetMaxFontSize(bitmap.Canvas(), "", 100, 100), 0);
    EXPECT_EQ(bitmap.Canvas().Font.Size(), 17);
}

TEST(GetMaxFontSize, ABoxTooSmallForElevenShrinksToTheFirstSizeThatFits)
{
    TBitmap bitmap(10, 10);
    TCanvas &canvas = bitmap.Canvas();
    const QSize seven = extentAt(canvas, 7);
    const QSize eight = extentAt(canvas, 8);
    // If 8 took no more room than 7, it would fit the box as well and 7 would not be the only
    // right answer.
    ASSERT_TRUE(eight.width() > seven.width() || eight.height() > seven.height());
    EXPECT_EQ(GetMaxFontSize(canvas, text, seven.width(), seven.height()), 7);
    EXPECT_EQ(canvas.Font.Size(), 7);
}

// One is the floor: it is returned although the text does not fit at that size either.
TEST(GetMaxFontSize, ABoxNoSizeFitsGivesOne)
{
    TBitmap bitmap(10, 10);
    EXPECT_EQ(GetMaxFontSize(bitmap.Canvas(), text, 1, 1), 1);
    EXPECT_EQ(bitmap.Canvas().Font.Size(), 1);
}

// Reaching a bound stops the growth there, and the shrink starts one size below it.
TEST(GetMaxFontSize, ASizeExactlyAsWideAsTheBoxIsNotReturned)
{
    TBitmap bitmap(10, 10);
    TCanvas &canvas = bitmap.Canvas();
    const int width = extentAt(canvas, 20).width();
    // Makes sure that 20 is the first size from 11 upwards to reach the width. The height of 10000
    // below leaves the width as the only bound.
    for (int size = 11; size < 20; ++size)
        ASSERT_LT(extentAt(canvas, size).width(), width) << size;
    EXPECT_EQ(GetMaxFontSize(canvas, text, width, 10000), 19);
    EXPECT_EQ(canvas.Font.Size(), 19);
}

} // namespace
