/*
 * Checks the horizontal gradient column by column: the colours it steps through, the pixels it
 * must not touch, and the pen it leaves behind. Expected rows are text in RGB order, whereas a
 * TColor number keeps red in its low byte.
 */
#include "drawing/Gradient.h"
#include "platform/graphics/Bitmap.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// Columns 0..width-1 of row y as RGB hex.
std::string columns(TBitmap &bitmap, int y, int width)
{
    QString text;
    for (int x = 0; x < width; ++x)
        text += QString::number(bitmap.Image().pixel(x, y) & 0xFFFFFF, 16).rightJustified(6, '0') + ' ';
    return text.trimmed().toStdString();
}

// One gradient from column 0 to width, with the colour expected in each column.
struct GradientCase
{
    TColor from, to;
    int width;
    const char *columns; // RGB
};

class GradHorizontalColumns : public ::testing::TestWithParam<GradientCase>
{
};

TEST_P(GradHorizontalColumns, RoundsEachStepUpAndStopsShortOfTheEnd)
{
    const GradientCase &c = GetParam();
    // One column and two rows more than the gradient covers, filled with white, so that drawing
    // outside the rectangle would show.
    TBitmap bitmap(c.width + 1, 4);
    bitmap.Canvas().Brush.Color = clWhite;
    bitmap.Canvas().FillRect({0, 0, c.width + 1, 4});
    GradHorizontal(bitmap.Canvas(), {0, 1, c.width, 3}, c.from, c.to);
    EXPECT_EQ(columns(bitmap, 1, c.width), c.columns);
    EXPECT_EQ(columns(bitmap, 2, c.width), c.columns);
    // The last line ends above the bottom and nothing lies right of the rectangle.
    EXPECT_EQ(columns(bitmap, 3, c.width + 1), columns(bitmap, 0, c.width + 1));
    EXPECT_EQ(bitmap.Image().pixel(c.width, 1), 0xffffffffu);
}

// From 10 to 20 over 3 columns the exact steps are 10, 13.33 and 16.67, which round up to 10, 14
// and 17, or 0a, 0e and 11. The falling case rounds up too. The end colour itself is not reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradHorizontalColumns,
    ::testing::Values(GradientCase{clBlack, clRed, 4, "000000 400000 800000 c00000"},
                      GradientCase{clRed, clBlack, 4, "ff0000 c00000 800000 400000"},
                      GradientCase{makeColor(10, 0, 0), makeColor(20, 0, 0), 3, "0a0000 0e0000 110000"},
                      GradientCase{makeColor(20, 0, 0), makeColor(10, 0, 0), 3, "140000 110000 0e0000"},
                      GradientCase{clBlack, makeColor(0, 128, 255), 4, "000000 002040 004080 0060c0"},
                      GradientCase{clBtnFace, clBlack, 2, "f0f0f0 787878"}));

TEST(GradHorizontal, LeavesThePenAtTheLastColumn)
{
    TBitmap bitmap(8, 8);
    TCanvas &canvas = bitmap.Canvas();
    GradHorizontal(canvas, {2, 1, 6, 5}, clBlack, clRed);
    // The fourth of four columns is at three quarters: 191.25, rounded up to 192. The pen ends at
    // the rectangle's bottom, y 5, a point that is not drawn.
    EXPECT_EQ(canvas.Pen.Color, makeColor(192, 0, 0));
    EXPECT_EQ(canvas.PenPos(), QPoint(5, 5));
}

TEST(GradHorizontal, ARectangleWithoutWidthDrawsNothingAndKeepsThePen)
{
    TBitmap bitmap(4, 4);
    TCanvas &canvas = bitmap.Canvas();
    canvas.Pen.Color = clBlue;
    canvas.MoveTo(1, 1);
    // One rectangle of zero width and one whose right side lies left of its left side.
    for (TRect rect : {TRect{2, 0, 2, 4}, TRect{3, 0, 1, 4}})
        GradHorizontal(canvas, rect, clWhite, clRed);
    EXPECT_EQ(canvas.Pen.Color, clBlue);
    EXPECT_EQ(canvas.PenPos(), QPoint(1, 1));
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(columns(bitmap, y, 4), "000000 000000 000000 000000");
}

} // namespace
