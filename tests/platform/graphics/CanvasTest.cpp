/*
 * Draws with a canvas and compares the result pixel by pixel. The fixture paints a small bitmap
 * white and sets a blue pen and a lime brush; rows() then turns the bitmap into text, so that an
 * expected shape can be read as a picture in the source. Text and alpha are checked by single
 * pixels instead, since glyph shapes depend on the font and blended colours are neither pen nor
 * brush. The last part paints on a widget, which has to happen inside its paint event.
 */
#include "platform/graphics/Bitmap.h"
#include "support/Pixels.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One row: '#' for the pen colour, 'o' for the brush colour, '.' for anything else.
std::string rowText(const TBitmap &bitmap, int y, TColor pen, TColor brush)
{
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
        const TColor pixel = pixelAt(bitmap.Image(), x, y);
        // The pen is compared first, so with equal pen and brush colours the row shows '#'.
        row += pixel == fromQColor(toQColor(pen)) ? '#' : pixel == fromQColor(toQColor(brush)) ? 'o' : '.';
    }
    return row;
}

// A white 12 x 10 bitmap whose canvas draws in blue on lime.
struct CanvasTest : ::testing::Test
{
    // Must stay declared before the canvas reference, which is bound to this bitmap's canvas as
    // members are initialised in order.
    TBitmap bitmap{12, 10};
    TCanvas &canvas = bitmap.Canvas();

    CanvasTest()
    {
        // The brush is white just for the background and becomes lime below. A white ground also
        // gives the blending test a known colour to mix with.
        canvas.Brush.Color = clWhite;
        canvas.FillRect({0, 0, 12, 10});
        canvas.Pen.Color = clBlue;
        canvas.Brush.Color = clLime;
    }
    std::vector<std::string> rows()
    {
        std::vector<std::string> result;
        for (int y = 0; y < bitmap.Height(); ++y)
            result.push_back(rowText(bitmap, y, clBlue, clLime));
        return result;
    }
};

using Rows = std::vector<std::string>;

TEST_F(CanvasTest, FillRectCoversLeftTopUpToRightBottomAndNothingWithAClearBrush)
{
    // Right and bottom are left out: columns 2 to 4 of rows 1 and 2 are filled.
    canvas.FillRect({2, 1, 5, 3});
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.FillRect({6, 6, 9, 9});
    EXPECT_EQ(rows(), (Rows{"............", "..ooo.......", "..ooo.......", "............", "............",
                            "............", "............", "............", "............", "............"}));
}

TEST_F(CanvasTest, RectangleOutlinesOnePixelInsideItsBox)
{
    // The box ends before column 6 and row 5, so the outline runs through columns 1 and 5 and rows
    // 1 and 4, with 3 x 2 pixels of brush inside.
    canvas.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(rows(), (Rows{"............", ".#####......", ".#ooo#......", ".#ooo#......", ".#####......",
                            "............", "............", "............", "............", "............"}));
}

TEST_F(CanvasTest, AWidePenIsCentredOnTheOutlineWithTheEvenExtraLeftAndUp)
{
    canvas.Pen.Width = 2;
    canvas.Brush.Style = TBrushStyle::bsClear;
    // A one-pixel outline would lie on columns 2 and 7 and rows 2 and 6. Two pixels wide, it also
    // takes the pixel to the left or above: columns 1-2 and 6-7, rows 1-2 and 5-6.
    canvas.Rectangle(2, 2, 8, 7);
    EXPECT_EQ(rows(), (Rows{"............", ".#######....", ".#######....", ".##...##....", ".##...##....",
                            ".#######....", ".#######....", "............", "............", "............"}));
}

TEST_F(CanvasTest, RoundRectCutsItsCornersAlikeAndKeepsTheEdgesOfRectangle)
{
    canvas.RoundRect(0, 0, 12, 10, 6, 6);
    EXPECT_EQ(rows(), (Rows{".##########.", "##oooooooo##", "#oooooooooo#", "#oooooooooo#", "#oooooooooo#",
                            "#oooooooooo#", "#oooooooooo#", "#oooooooooo#", "##oooooooo##", ".##########."}));

    canvas.Pen.Width = 3;
    // The outline's columns 1 and 10 grow by one pixel to both sides, giving 0-2 and 9-11. Row 4
    // lies clear of the rounded corners, so it must equal the row of a plain rectangle.
    canvas.RoundRect(1, 1, 11, 9, 4, 4);
    // Kept as text before the rectangle is drawn over the same pixels.
    const std::string rounded = rowText(bitmap, 4, clBlue, clLime);
    canvas.Rectangle(1, 1, 11, 9);
    EXPECT_EQ(rounded, rowText(bitmap, 4, clBlue, clLime));
    EXPECT_EQ(rounded, "###oooooo###");
}

TEST_F(CanvasTest, NestedRoundRectOutlinesCoverTheCornersOutsideTheShape)
{
    // With a clear brush a later outline does not paint over the earlier ones, so the corner
    // pixels of all seven add up. The square one, i = 0, supplies the outermost corner.
    canvas.Brush.Style = TBrushStyle::bsClear;
    for (int i = 0; i <= 6; ++i)
        canvas.RoundRect(0, 0, 12, 10, i, i);
    EXPECT_EQ(rowText(bitmap, 0, clBlue, clLime), "############");
    EXPECT_EQ(rowText(bitmap, 1, clBlue, clLime), "##........##");
    EXPECT_EQ(rowText(bitmap, 8, clBlue, clLime), "##........##");
    EXPECT_EQ(rowText(bitmap, 5, clBlue, clLime), "#..........#");
}

TEST_F(CanvasTest, LineToLeavesOutTheEndPointAndMovesThePen)
{
    canvas.MoveTo(1, 1);
    // Draws rows 1 to 3. The pixel at (1, 4) is left to the next line, which starts there, so
    // joined lines meet without a gap, while the end of the last one, (5, 0), stays blank.
    canvas.LineTo(1, 4);
    canvas.LineTo(5, 4);
    canvas.LineTo(5, 0);
    canvas.MoveTo(10, 8);
    // Drawn leftwards, the line still leaves out its end: columns 10, 9 and 8 are blue, 7 is not.
    canvas.LineTo(7, 8);
    EXPECT_EQ(canvas.PenPos(), QPoint(7, 8));
    canvas.Pen.Style = TPenStyle::psClear;
    // A clear pen leaves no mark, so column 7 stays blank in the rows below.
    canvas.LineTo(7, 0);
    EXPECT_EQ(rows(), (Rows{"............", ".#...#......", ".#...#......", ".#...#......", ".#####......",
                            "............", "............", "............", "........###.", "............"}));
}

TEST_F(CanvasTest, TextExtentGrowsWithTheFontAndMeasuresAnEmptyTextOneLineHigh)
{
    const QSize small = canvas.TextExtent("Replace");
    canvas.Font.SetSize(16);
    const QSize large = canvas.TextExtent("Replace");
    EXPECT_GT(large.width(), small.width());
    EXPECT_GT(large.height(), small.height());
    EXPECT_EQ(canvas.TextExtent("").width(), 0);
    EXPECT_EQ(canvas.TextExtent("").height(), large.height());
}

TEST_F(CanvasTest, TextOutFillsItsBoxUnlessTheBrushIsClearAndMovesThePen)
{
    // The fixture's bitmap is too small for text. This one is not painted first, so untouched
    // pixels are opaque black.
    TBitmap big(80, 30);
    TCanvas &c = big.Canvas();
    c.Font.SetColor(clBlue);
    c.Brush.Color = clLime;
    c.TextOut(2, 3, "Hi");
    const QSize extent = c.TextExtent("Hi");
    EXPECT_EQ(c.PenPos(), QPoint(2 + extent.width(), 3));
    EXPECT_EQ(hexPixel(big.Image(), 2, 3), "ff00ff00");
    // The last pixel inside the box has the brush colour, and the next column to the right,
    // checked below, is still black: the box is exactly as large as TextExtent says.
    EXPECT_EQ(hexPixel(big.Image(), 2 + extent.width() - 1, 3 + extent.height() - 1), "ff00ff00");
    EXPECT_EQ(hexPixel(big.Image(), 2 + extent.width(), 3), "ff000000");

    c.Brush.Style = TBrushStyle::bsClear;
    c.TextOut(40, 3, "Hi");
    EXPECT_EQ(hexPixel(big.Image(), 40, 3), "ff000000");
    // Which pixels the glyphs cover depends on the font, so one pixel that is no longer black is
    // proof enough that text was drawn.
    bool inked = false;
    for (int y = 3; y < 3 + extent.height(); ++y)
        for (int x = 40; x < 40 + extent.width(); ++x)
            inked |= big.Image().pixel(x, y) != 0xff000000;
    EXPECT_TRUE(inked);
}

TEST_F(CanvasTest, CopyRectReplacesPixelsAlphaIncludedAndWorksWithinOneCanvas)
{
    TBitmap source(4, 4, TPixelFormat::pf32bit);
    source.SetAlphaFormat(TAlphaFormat::afPremultiplied);
    // Red covers the upper left quarter; the rest of the source stays transparent.
    source.Canvas().Brush.Color = clRed;
    source.Canvas().FillRect({0, 0, 2, 2});

    TBitmap target(4, 4, TPixelFormat::pf32bit);
    target.SetAlphaFormat(TAlphaFormat::afPremultiplied);
    target.Canvas().Brush.Color = clBlue;
    target.Canvas().FillRect({0, 0, 4, 4});
    target.Canvas().CopyRect({0, 0, 4, 4}, source.Canvas(), {0, 0, 4, 4});
    EXPECT_EQ(hexPixel(target.Image(), 1, 1), "ffff0000");
    // The transparent source pixel has replaced the blue one. Blending would have left the blue
    // showing.
    EXPECT_EQ(hexPixel(target.Image(), 3, 3), "00000000");

    target.Canvas().CopyRect({2, 2, 4, 4}, target.Canvas(), {0, 0, 2, 2});
    EXPECT_EQ(hexPixel(target.Image(), 3, 3), "ffff0000");
}

TEST_F(CanvasTest, CopyRectFromAWidgetIsRefused)
{
    QWidget widget;
    widget.resize(4, 4);
    TCanvas widgetCanvas(&widget);
    EXPECT_THROW(canvas.CopyRect({0, 0, 4, 4}, widgetCanvas, {0, 0, 4, 4}), std::invalid_argument);
}

TEST_F(CanvasTest, DrawBlendsAPictureByItsAlpha)
{
    TBitmap picture(2, 1, TPixelFormat::pf32bit);
    picture.SetAlphaFormat(TAlphaFormat::afPremultiplied);
    std::uint8_t *row = picture.ScanLine(0);
    // Premultiplied, so full red at alpha 128 is stored as red 128.
    const std::uint8_t pixels[] = {0, 0, 128, 128, 0, 0, 0, 0}; // half red, then nothing
    std::copy(std::begin(pixels), std::end(pixels), row);
    canvas.Draw(3, 3, picture);
    // The white below keeps 127/255 of its strength: red is 128 + 127 = 255, green and blue are 0
    // + 127 = 7f.
    EXPECT_EQ(hexPixel(bitmap.Image(), 3, 3), "ffff7f7f");
    EXPECT_EQ(hexPixel(bitmap.Image(), 4, 3), "ffffffff");
}

TEST(Canvas, DrawingOnAnEmptyBitmapDoesNothing)
{
    TBitmap empty;
    empty.Canvas().FillRect({0, 0, 5, 5});
    empty.Canvas().TextOut(0, 0, "x");
    // The pen moves although there is nothing to draw on, so code that relies on PenPos works the
    // same on an empty bitmap.
    empty.Canvas().LineTo(3, 3);
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Canvas().PenPos(), QPoint(3, 3));
    // Text still measures as on any other bitmap.
    EXPECT_EQ(empty.Canvas().TextExtent("Replace"), TBitmap(1, 1).Canvas().TextExtent("Replace"));
}

} // namespace

namespace {

// A widget that paints through a canvas of its own, as custom-drawn controls do.
class CanvasWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        // Qt allows painting on a widget only during its paint event, so the canvas is made here
        // and gone when the event ends.
        TCanvas canvas(this);
        canvas.Brush.Color = clRed;
        canvas.FillRect({0, 0, width(), height()});
        canvas.Pen.Color = clBlue;
        // A box of two by two pixels is all outline: (1, 1) to (2, 2) turn blue, and (3, 3) keeps
        // the red fill.
        canvas.Rectangle(1, 1, 3, 3);
    }
};

TEST(Canvas, PaintsOnAWidgetDuringItsPaintEvent)
{
    CanvasWidget widget;
    widget.resize(4, 4);
    // Grabbing renders the widget, and so runs paintEvent, without showing a window.
    const QImage image = widget.grab().toImage();
    EXPECT_EQ(QString::number(image.pixel(0, 0), 16).toStdString(), "ffff0000");
    EXPECT_EQ(QString::number(image.pixel(2, 2), 16).toStdString(), "ff0000ff");
    EXPECT_EQ(QString::number(image.pixel(3, 3), 16).toStdString(), "ffff0000");
}

} // namespace
