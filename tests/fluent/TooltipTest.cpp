/*
 * Checks how the tooltip window measures, frames and colours a hint, and how the application swaps
 * its hint window when the theme changes. Measuring comes first: CalcHintRect gives a size,
 * ActivateHint takes it, and the grabbed picture is then read pixel by pixel. DrawBorder is also
 * tested alone, on small white images. The last tests send tooltip events to ordinary widgets and
 * look at the one window that ApplicationHintWindow returns. That window and the class set by
 * SetHintWindowClass belong to the application, so each test that sends events sets the class
 * first.
 */
#include "fluent/Tooltip.h"

#include "platform/graphics/DrawText.h"
#include "support/Hex.h"
#include "support/Pixels.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// The size of a text as the tooltip measures it, without spacing.
QSize textSize(const FXCustomTooltip &tooltip, const QString &text, int maxWidth)
{
    // The canvas wants a non-const widget, but with DT_CALCRECT nothing is drawn: DrawText only
    // writes the needed size back into r. DT_NOPREFIX keeps an ampersand as a character of its
    // own, which matters for the hint "A & B".
    TCanvas canvas(const_cast<FXCustomTooltip *>(&tooltip));
    canvas.Font = tooltip.Font;
    TRect r{0, 0, maxWidth, 0};
    DrawText(canvas, text, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return {r.Width(), r.Height()};
}

// Shows the tooltip at exactly the size it asks for, with text up to 400 wide, and renders the
// widget itself, so the picture does not depend on what else is on the screen.
QImage painted(FXCustomTooltip &tooltip, const QString &hint)
{
    const TRect size = tooltip.CalcHintRect(400, hint, nullptr);
    tooltip.ActivateHint(TRect{0, 0, size.Width(), size.Height()}, hint);
    return tooltip.grab().toImage();
}

// Clears the flag in its constructor, so that it is already off when CreateParams reads it.
class NoShadowTooltip : public FXCustomTooltip
{
public:
    NoShadowTooltip() : FXCustomTooltip(nullptr) { FShowShadow = false; }
};

} // namespace

TEST(FXCustomTooltip, StartsWithShadowThinBorderAndSmallSegoeUI)
{
    FXCustomTooltip tooltip(nullptr);
    EXPECT_TRUE(tooltip.ShowShadow());
    EXPECT_EQ(tooltip.BorderThickness(), 2);
    EXPECT_EQ(tooltip.BorderColor(), clBlack);
    EXPECT_EQ(tooltip.BackColor(), clBlack);
    EXPECT_EQ(tooltip.Font.Name(), "Segoe UI");
    EXPECT_EQ(tooltip.Font.Size(), 8);
}

TEST(FXCustomTooltip, NoFrameAndTheShadowOnlyWhenShown)
{
    TCreateParams params;
    FXCustomTooltip(nullptr).CreateParams(params);
    EXPECT_FALSE(params.Border);
    EXPECT_TRUE(params.DropShadow);
    // A fresh object, so that the drop shadow set by the first call cannot carry over.
    TCreateParams noShadow;
    NoShadowTooltip().CreateParams(noShadow);
    EXPECT_FALSE(noShadow.DropShadow);
}

TEST(FXCustomTooltip, IsEighteenWiderAndFourteenTallerThanItsText)
{
    FXCustomTooltip tooltip(nullptr);
    // One plain word, one text with an ampersand, and one that wraps. The limit of 120 bounds the
    // text alone, and the margins are added outside it: a text of 40 by 13 gives a hint of 58 by
    // 27.
    for (const QString &hint : {QString("Replace"), QString("A & B"),
                                QString("A hint long enough to wrap at the narrow width given here")}) {
        const TRect r = tooltip.CalcHintRect(120, hint, nullptr);
        const QSize text = textSize(tooltip, hint, 120);
        EXPECT_EQ(r.Left, 0);
        EXPECT_EQ(r.Top, 0);
        EXPECT_EQ(r.Width(), text.width() + 18) << hint.toStdString();
        EXPECT_EQ(r.Height(), text.height() + 14) << hint.toStdString();
    }
}

namespace {

struct BorderCase
{
    std::uint8_t thickness;
    int outer;      // band width at the left and top edges
    int outerRight; // band width at the right and bottom edges
};

} // namespace

// The border band on a 20 x 12 white image, in black, square corners: thickness 1 from (0, 0) to
// (20, 12); 2 from (1, 1) to (20, 12); 3 from (1, 1) to (19, 11); 4 from (2, 2) to (19, 11). With
// GDI's pens centred on the outline, every band lies flush with the image's edges.
TEST(DrawBorder, LiesAlongTheEdgesForEveryThickness)
{
    // Thickness 0 is a case too: no x satisfies x < 0 or x >= 20, so the whole image must stay
    // white.
    const BorderCase cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    for (const BorderCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "thickness " << int(c.thickness));
        QImage image(20, 12, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The canvas lives only in this block, so painting has ended before the pixels are
            // read.
            TCanvas canvas(&image);
            canvas.Brush.Style = TBrushStyle::bsClear;
            // The rectangle has the image's size but is moved by 5 both ways, and the band is
            // still expected at the image's edges: only the width and height count, not the
            // position.
            DrawBorder(canvas, TRect{5, 5, 25, 17}, clBlack, c.thickness, 0);
        }
        // Row 6 is clear of the top and bottom bands even at thickness 4, where they cover rows 0
        // to 3 and 8 to 11. At thickness 3 it must be black at x 0 to 2 and 17 to 19.
        for (int x = 0; x < 20; ++x) {
            const bool band = x < c.outer || x >= 20 - c.outerRight;
            EXPECT_EQ(HexColor{pixelAt(image, x, 6)}, HexColor{band ? clBlack : clWhite}) << "at x " << x;
        }
        for (int y = 0; y < 12; ++y) {
            const bool band = y < c.outer || y >= 12 - c.outerRight;
            EXPECT_EQ(HexColor{pixelAt(image, 10, y)}, HexColor{band ? clBlack : clWhite}) << "at y " << y;
        }
    }
}

TEST(DrawBorder, RoundnessRoundsTheCornersOnly)
{
    QImage image(20, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        canvas.Brush.Style = TBrushStyle::bsClear;
        DrawBorder(canvas, TRect{0, 0, 20, 12}, clBlack, 2, 5);
    }
    // Only the corner pixel gives way to the rounding; the middles of the edges stay black, and
    // the clear brush leaves the inside white.
    EXPECT_EQ(HexColor{pixelAt(image, 0, 0)}, HexColor{clWhite});
    EXPECT_EQ(HexColor{pixelAt(image, 10, 0)}, HexColor{clBlack});
    EXPECT_EQ(HexColor{pixelAt(image, 0, 6)}, HexColor{clBlack});
    EXPECT_EQ(HexColor{pixelAt(image, 19, 6)}, HexColor{clBlack});
    EXPECT_EQ(HexColor{pixelAt(image, 10, 6)}, HexColor{clWhite});
}

// Tooltips in the theme's default colours.
class ThemedTooltip : public testing::Test
{
protected:
    const FXCompleteColorSets Colors;
};

TEST_F(ThemedTooltip, LightAndDarkPaintBackgroundBorderAndText)
{
    struct
    {
        const char *name;
        std::unique_ptr<FXCustomTooltip> tooltip;
        // All of these are greys, so the order of the colour bytes does not matter and comparing
        // one channel is enough.
        TColor back, border, text;
    } cases[] = {
        {"light", std::make_unique<FXLightTooltip>(nullptr, Colors), 0xF3F3F3, 0xFBFBFB, 0x202020},
        {"dark", std::make_unique<FXDarkTooltip>(nullptr, Colors), 0x202020, 0x2B2B2B, 0xF3F3F3},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HexColor{c.tooltip->BackColor()}, HexColor{c.back});
        EXPECT_EQ(HexColor{c.tooltip->BorderColor()}, HexColor{c.border});
        const QImage image = painted(*c.tooltip, "IIII IIII");
        const int w = image.width(), h = image.height();
        for (const QPoint p : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(w - 1, h / 2),
                               QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
            EXPECT_EQ(HexColor{pixelAt(image, p.x(), p.y())}, HexColor{c.border})
                << "border at " << p.x() << "," << p.y();
        // The border is 2 pixels wide, so x 2 and x w - 3 are the first pixels inside it, still
        // outside the text's margin.
        EXPECT_EQ(HexColor{pixelAt(image, 2, h / 2)}, HexColor{c.back});
        EXPECT_EQ(HexColor{pixelAt(image, w - 3, 2)}, HexColor{c.back});
        // The text sits 9 pixels in from the sides; its strongest pixels are near the text colour.
        int closest = 255;
        // 9 and 7 are half of the 18 and 14 that a hint adds to its text, so the border stays out
        // of the search.
        for (int x = 9; x < w - 9; ++x)
            for (int y = 7; y < h - 7; ++y)
                closest = std::min(closest, std::abs(colorGreen(pixelAt(image, x, y)) - colorGreen(c.text)));
        // Text and background are 0xD3 apart in both themes, so background pixels alone cannot
        // pass; smoothed glyph edges may miss the exact colour.
        EXPECT_LT(closest, 0x30);
    }
}

TEST_F(ThemedTooltip, AThemeChangeBringsTheNextHintInTheNewClass)
{
    QWidget control;
    control.setToolTip("Add the files to the list");
    control.resize(100, 30);
    control.show();
    const auto hint = [&] {
        QHelpEvent event(QEvent::ToolTip, QPoint(10, 10), control.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&control, &event);
        return ApplicationHintWindow();
    };

    SetHintWindowClass(THintWindowClass::Of<FXLightTooltip>(Colors));
    // The QPointer turns null when the window is deleted, which is how the replacement is noticed
    // below.
    const QPointer<THintWindow> light = hint();
    ASSERT_NE(dynamic_cast<FXLightTooltip *>(light.data()), nullptr);
    EXPECT_TRUE(light->isVisible());
    EXPECT_EQ(light->Caption(), "Add the files to the list");
    // With a limit of 10000 the text does not wrap, so the window must have its full one-line
    // width.
    EXPECT_EQ(light->width(), light->CalcHintRect(10000, control.toolTip(), nullptr).Width());
    EXPECT_EQ(hint(), light.data()) << "the same class keeps its window";

    SetHintWindowClass(THintWindowClass::Of<FXDarkTooltip>(Colors));
    EXPECT_EQ(ApplicationHintWindow(), light.data()) << "replaced only when the next hint shows";
    const THintWindow *dark = hint();
    EXPECT_TRUE(light.isNull());
    EXPECT_NE(dynamic_cast<const FXDarkTooltip *>(dark), nullptr);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control, &leave);
    // Leaving hides the window but must not delete it, as dark is still read here.
    EXPECT_FALSE(dark->isVisible());
}

namespace {

// Counts the tooltip events that reach it.
class TooltipListener : public QWidget
{
public:
    int events = 0;

protected:
    bool event(QEvent *event) override
    {
        events += event->type() == QEvent::ToolTip;
        return QWidget::event(event);
    }
};

} // namespace

// A widget without a hint text of its own may still show hints (a list shows its items'), so the hint
// machinery hands it the event instead of keeping it.
TEST_F(ThemedTooltip, AWidgetWithoutAHintOfItsOwnStillGetsTheEvent)
{
    SetHintWindowClass(THintWindowClass::Of<FXLightTooltip>(Colors));
    TooltipListener control;
    control.resize(100, 30);
    control.show();
    QHelpEvent event(QEvent::ToolTip, QPoint(10, 10), control.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&control, &event);
    EXPECT_EQ(control.events, 1);
    // A window left by an earlier test may still exist; it must then be hidden.
    EXPECT_TRUE(!ApplicationHintWindow() || !ApplicationHintWindow()->isVisible());
}
