/*
 * Renders buttons into images and checks the pixels. The first tests probe single points of a bare
 * 110 x 40 button. The text tests build on the same fixture, enlarge the button to 160 x 80 and
 * search the image for what stands out from the body colour, because glyph shapes depend on the
 * font. The last tests need no widget: they fill a CButtonPaintOption and hand it to PaintButton.
 * A widget is grabbed anew for a probe, so the effect of a setter can be read at once without
 * running the event loop.
 */
#include "button/ButtonPaint.h"
#include "ButtonFixture.h"
#include "platform/graphics/Bitmap.h"
#include "theme/ColorArithmetic.h"

#include <QTest>

namespace {

using enum CButtonState;

constexpr TColor parentColor = 0x202020;
// Written as blue, green, red: underline is pure red, and leave has red 0x99, green 0x66 and blue
// 0x33.
constexpr TColor leave = 0x336699, enter = 0x4477AA, down = 0x112233, underline = 0x0000FF;

// A 110 x 40 button with its own colours (no accent, no fade) and no caption, so that single
// pixels show the body, frame, underline and corners alone.
class ButtonPaintTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        b = makeButton();
        // The accent goes before the colours are set, since it would otherwise replace them.
        b->SetAccentColor(CAccentColor::acNone);
        // With fading on, a probe right after SetState could catch a colour between the two
        // states.
        change(*b, &CButton::Animations, &CButton::SetAnimations,
               [](CButtonAnimations &a) { a.FadeAnimation = false; });
        b->SetColors({{.Enter = enter, .Leave = leave, .Down = down}, underline});
        b->SetShowCaption(false);
        // Off by default here, so the bottom rows show the body, and nothing but what a test draws
        // itself is red.
        underLine([](CButtonUnderLine &u) { u.SetUline(false); });
    }

    template <typename Edit> void pen(Edit edit) { change(*b, &CButton::Pen, &CButton::SetPen, edit); }
    template <typename Edit> void underLine(Edit edit)
    {
        change(*b, &CButton::UnderLine, &CButton::SetUnderLine, edit);
    }

    // Renders the whole button for one point, so successive calls see successive states. Image and
    // widget coordinates agree at a device pixel ratio of 1.
    TColor pixel(int x, int y) { return fromQColor(b->grab().toImage().pixelColor(x, y)); }
    // For several probes of one and the same rendering.
    QImage image() { return b->grab().toImage(); }

    std::unique_ptr<CButton> b;
};

TEST_F(ButtonPaintTest, TheBodyTakesTheColourOfEachState)
{
    // The point (55, 15) is clear of the corners, the frame and the underline, so it shows the
    // body alone.
    EXPECT_COLOR(pixel(55, 15), leave);
    b->SetState(mbsEnter);
    EXPECT_COLOR(pixel(55, 15), enter);
    b->SetState(mbsDown);
    EXPECT_COLOR(pixel(55, 15), down);
}

TEST_F(ButtonPaintTest, ADisabledBodyIsTheGreyOfItsColour)
{
    b->SetEnabled(false);
    EXPECT_COLOR(pixel(55, 15), 0x666666); // (0x99 + 0x66 + 0x33) / 3
}

TEST_F(ButtonPaintTest, AFlatBodyIsTheFrameColourShadedPerState)
{
    // With ParentColor on, the frame would take the parent's colour and the pen colour set next
    // would be lost.
    b->SetParentColor(false);
    pen([](CButtonPen &p) { p.Color = 0x808080; });
    b->SetFlatnes(true);
    // From 0x80 the shades go down by 3 at rest, by 5 under the pointer (0x7B) and by 15 when
    // pressed (0x71).
    EXPECT_COLOR(pixel(55, 15), 0x7D7D7D);
    b->SetState(mbsEnter);
    EXPECT_COLOR(pixel(55, 15), 0x7B7B7B);
    b->SetState(mbsDown);
    EXPECT_COLOR(pixel(55, 15), 0x717171);
    // The button is still pressed, so the full 0x80 shows that the complete flat look drops the
    // shading by state.
    b->SetFlatComplete(true);
    EXPECT_COLOR(pixel(55, 15), 0x808080);
}

TEST_F(ButtonPaintTest, TheFrameAndTheCornersTakeThePenColour)
{
    b->SetParentColor(false);
    pen([](CButtonPen &p) {
        p.Color = 0x00FF00;
        p.Width = 3;
    });
    b->SetRoundVal(10);
    const QImage img = image();
    // A frame 3 wide covers columns 0 to 2, so column 3 is the first of the body. At the bottom it
    // covers rows 37 to 39, and row 36 is body.
    EXPECT_COLOR(fromQColor(img.pixelColor(2, 20)), 0x00FF00);
    EXPECT_COLOR(fromQColor(img.pixelColor(3, 20)), leave);
    EXPECT_COLOR(fromQColor(img.pixelColor(55, 37)), 0x00FF00);
    EXPECT_COLOR(fromQColor(img.pixelColor(55, 36)), leave);

    // Even at width 0 the pen colour shows in the cut corners and along the outermost column, as
    // the next probes check; the body begins at column 1.
    pen([](CButtonPen &p) { p.Width = 0; });
    EXPECT_COLOR(pixel(1, 1), 0x00FF00) << "a rounded corner";
    EXPECT_COLOR(pixel(5, 5), leave);
    EXPECT_COLOR(pixel(0, 20), 0x00FF00) << "the innermost outline is a plain rectangle";
    EXPECT_COLOR(pixel(1, 20), leave);
    // Without transparent rounding the body fills the whole rectangle, and the corner no longer
    // has the pen colour.
    b->SetTransparent(false);
    EXPECT_COLOR(pixel(0, 0), leave) << "square corners";
}

TEST_F(ButtonPaintTest, TheAlternativeFrameColoursFollowTheState)
{
    b->SetParentColor(false);
    pen([](CButtonPen &p) {
        p.Color = 0x00FF00;
        p.AltHoverColor = 0xFF0000;
        p.AltPressColor = 0x00FFFF;
        p.EnableAlternativeColors = true;
    });
    b->SetState(mbsEnter);
    // The corner lies outside the rounded body, so it shows the frame colour although the pen
    // width is 0.
    EXPECT_COLOR(pixel(0, 0), 0xFF0000);
    b->SetState(mbsDown);
    EXPECT_COLOR(pixel(0, 0), 0x00FFFF);
}

TEST_F(ButtonPaintTest, TheRoundUnderlineIsABarAlongTheBottomGreyWhenDisabled)
{
    underLine([](CButtonUnderLine &u) { u.SetUline(true); });
    EXPECT_COLOR(pixel(55, 37), underline);
    EXPECT_COLOR(pixel(55, 30), leave);
    b->SetEnabled(false);
    // The round bar is greyed together with the body; the square one in the next test keeps its
    // colour.
    EXPECT_COLOR(pixel(55, 37), ClrGray(underline));
}

TEST_F(ButtonPaintTest, TheSquareUnderlineGrowsWithTheHeightAndKeepsItsColourWhenDisabled)
{
    underLine([](CButtonUnderLine &u) {
        u.SetULRound(false);
        u.SetUline(true);
    });
    // 40 / 50 x 6 = 4.8, truncated: the bottom four rows.
    EXPECT_COLOR(pixel(55, 36), underline);
    // Four rows are 36 to 39, so row 35 is the last of the body. Rounding 4.8 up would make it
    // red.
    EXPECT_COLOR(pixel(55, 35), leave);
    b->SetEnabled(false);
    EXPECT_COLOR(pixel(55, 37), underline);
}

TEST_F(ButtonPaintTest, APictureWithoutCaptionIsCentred)
{
    // Red occurs nowhere else on this button, so the red pixels mark the picture.
    TBitmap red(20, 20);
    red.Canvas().Brush.Color = 0x0000FF;
    red.Canvas().FillRect(TRect{0, 0, 20, 20});
    red.Canvas().Release();
    TPicture picture;
    picture.SetGraphic(&red);
    b->SetBitmap(picture);

    const QImage img = image();
    // Starts as a null rectangle, which uniting ignores, so the box grows from the first red
    // pixel. Pixels blended at the picture's edges do not match exactly and are left out.
    QRect redBox;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (fromQColor(img.pixelColor(x, y)) == 0x0000FF)
                redBox |= QRect(x, y, 1, 1);
    ASSERT_FALSE(redBox.isEmpty());
    // Compares the free space on both sides: a box from 40 to 69 leaves 40 columns left and 109 -
    // 69 = 40 right. A difference of 1 is allowed because an odd remainder cannot be halved.
    EXPECT_LE(std::abs(redBox.left() - (109 - redBox.right())), 1) << redBox.left() << ".." << redBox.right();
    EXPECT_LE(std::abs(redBox.top() - (39 - redBox.bottom())), 1) << redBox.top() << ".." << redBox.bottom();
    EXPECT_EQ(redBox.width(), redBox.height()) << "the square picture keeps its shape";
}

TEST_F(ButtonPaintTest, WhilePressedTheImageShrinksOverTheButtonsColour)
{
    // The button's own colour fills the margin that the shrunken image leaves; green differs from
    // the body colours, so the margin can be told apart.
    b->SetColor(0x00FF00);
    change(*b, &CButton::Animations, &CButton::SetAnimations, [](CButtonAnimations &a) {
        a.PressAnimation = true;
        a.PAAnimateEngine = CButtonAnimateEngine::cbneAtDraw;
        a.PAShrinkAmount = 2;
        a.PADelay = 0;
    });
    // The pointer has to be over the button, so that it returns to Enter and not to Leave after
    // the release.
    pointAt(*b);
    QTest::mousePress(b.get(), Qt::LeftButton);
    // The ticks are made by hand until the animation reports its end, so the result does not
    // depend on timers.
    while (b->PressAnimationRunning())
        b->PressAnimationTick();
    // Two steps of round(110 / 50) = 2 and round(40 / 50) = 1 pixels: a margin of 2 and 1.
    const QImage pressed = image();
    // Two steps take 4 columns and 2 rows off the image in all. Half falls on each side, which
    // leaves columns 0 and 1 and row 0 in the button's colour.
    EXPECT_COLOR(fromQColor(pressed.pixelColor(0, 20)), 0x00FF00);
    EXPECT_COLOR(fromQColor(pressed.pixelColor(1, 20)), 0x00FF00);
    EXPECT_COLOR(fromQColor(pressed.pixelColor(55, 0)), 0x00FF00);
    EXPECT_COLOR(fromQColor(pressed.pixelColor(55, 20)), down);
    QTest::mouseRelease(b.get(), Qt::LeftButton);
    while (b->PressAnimationRunning())
        b->PressAnimationTick();
    // The image is back at full size, so column 1 is body again, in the hover colour.
    EXPECT_COLOR(pixel(1, 20), enter);
}

TEST_F(ButtonPaintTest, AnEmptyCaptionKeepsTheAutoSizedFontAndPaints)
{
    // Fitting a font to a text without width has nothing to measure; the button must still paint
    // and keep its size of 12.
    b->SetFontAutoSize({.Enabled = true, .Max = -1, .Min = -1});
    b->SetShowCaption(true);
    b->SetText(QString());
    EXPECT_COLOR(pixel(55, 15), leave);
    EXPECT_EQ(b->Font().Size(), 12);
}

TEST_F(ButtonPaintTest, AButtonWithoutParentDrawsAndChangesNothing)
{
    // The button has no parent and is never shown.
    CButton orphan(accents);
    orphan.SetAccentColor(CAccentColor::acNone);
    change(orphan, &CButton::Colors, &CButton::SetColors, [](CButtonColors &c) { c.Leave = 0x123456; });
    PaintCounter paints(&orphan);
    // A preset to follow, which a button on a form would take at once.
    orphan.SetGlobalPreset({.Sync = true, .Kind = CButtonPreset::cbprMetro});
    orphan.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(orphan.RoundAmount(), 10);
    EXPECT_COLOR(orphan.Colors().Leave, 0x123456);
}

} // namespace

namespace {

// What is drawn over a plain body, found by its colour: the pixels clearly off the body colour.
// Runs are the stretches of columns (or rows) holding any; stretches less than `merge` apart are
// one run, so the letters of a word stay together.
class Ink
{
public:
    // The image is held by value, so a temporary may be passed in.
    Ink(const QImage &image, TColor body) : FImage(image), FBody(body) {}

    // True when the channel differences add up to more than 96. Yellow on the leave colour differs
    // by 102 + 153 + 51 = 306, so a smoothed edge pixel counts from about a third of full
    // coverage, and weaker ones are ignored.
    bool At(int x, int y) const
    {
        const TColor c = fromQColor(FImage.pixelColor(x, y));
        return std::abs(colorRed(c) - colorRed(FBody)) + std::abs(colorGreen(c) - colorGreen(FBody)) +
                   std::abs(colorBlue(c) - colorBlue(FBody)) >
               96;
    }

    // The smallest rectangle around the ink inside area, or a null one when there is none. QRect's
    // right and bottom are inclusive, hence the <= in the loops; area must lie within the image.
    QRect Box(const QRect &area) const
    {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (At(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    std::vector<QRect> Runs(Qt::Orientation along, int merge = 4) const
    {
        const QRect all = FImage.rect();
        const bool horizontal = along == Qt::Horizontal;
        const int count = horizontal ? all.width() : all.height();
        std::vector<QRect> runs;
        for (int i = 0; i < count; ++i) {
            // A slice one pixel thick across the whole image, so ink anywhere in that column or
            // row counts.
            const QRect slice = horizontal ? QRect(i, 0, 1, all.height()) : QRect(0, i, all.width(), 1);
            const QRect box = Box(slice);
            if (box.isEmpty())
                continue;
            // The number of empty slices since the last run; the first run counts as far enough
            // away. With merge 4, a run ending at column 10 takes in ink at 14 (gap 3), while ink
            // at 15 (gap 4) starts a new one.
            const int gap = runs.empty()
                                ? merge
                                : (horizontal ? i - runs.back().right() - 1 : i - runs.back().bottom() - 1);
            if (gap < merge)
                runs.back() |= box;
            else
                runs.push_back(box);
        }
        return runs;
    }

    // How close the nearest pixel of area comes to color, summed over the channels.
    int Nearest(const QRect &area, TColor color) const
    {
        // The largest distance two colours can have, which is also the result for an empty area.
        int nearest = 3 * 255;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const TColor c = fromQColor(FImage.pixelColor(x, y));
                nearest = std::min(nearest, std::abs(colorRed(c) - colorRed(color)) +
                                                std::abs(colorGreen(c) - colorGreen(color)) +
                                                std::abs(colorBlue(c) - colorBlue(color)));
            }
        return nearest;
    }

private:
    QImage FImage;
    TColor FBody;
};

constexpr TColor caption = 0x00FFFF;

// A square-cornered 160 x 80 button of one body colour with a yellow caption, nothing else drawn.
class ButtonTextPaintTest : public ButtonPaintTest
{
protected:
    // The base SetUp creates the button and sets its plain body; size, corners and caption are
    // changed after it.
    void SetUp() override
    {
        ButtonPaintTest::SetUp();
        b->resize(160, 80);
        // Rounded corners would show the frame colour, and Ink would count them as drawn.
        b->SetTransparent(false);
        // Only the Leave colour is set, so a test that changes the state would get another caption
        // colour.
        change(*b, &CButton::TextColors, &CButton::SetTextColors,
               [](CButtonColors &c) { c.Leave = caption; });
        b->SetText("Replace");
        b->SetShowCaption(true);
    }

    // Compares with the Leave body colour, so it fits an enabled button at rest without a
    // gradient.
    Ink ink() { return Ink(image(), leave); }
};

TEST_F(ButtonTextPaintTest, TheCaptionIsCentredInItsColour)
{
    const Ink drawn = ink();
    const QRect box = drawn.Box(b->rect());
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(std::abs(box.left() - (159 - box.right())), 2) << box.left() << ".." << box.right();
    // Looser than the horizontal check, because the ink of a word need not be centred within the
    // height of its line.
    EXPECT_LE(std::abs(box.center().y() - 40), 4) << box.top() << ".." << box.bottom();
    // Thin smoothed strokes may never reach the pure colour, so the best pixel only has to come
    // close.
    EXPECT_LT(drawn.Nearest(box, caption), 0x30);
    EXPECT_EQ(drawn.Runs(Qt::Horizontal).size(), 1u) << "one word, no icon";
}

// Where the icon should stand, and the direction in which icon and caption appear as two separate
// runs.
struct IconCase
{
    CPosition layout;
    Qt::Orientation along;
    bool iconFirst; // left of, or above, the caption
};

void PrintTo(const IconCase &c, std::ostream *os)
{
    // Indexed by the value of CPosition, so the names must follow the order of its enumerators,
    // counted from 0.
    static const char *const names[] = {"cpLeft", "cpRight", "cpTop", "cpBottom"};
    *os << names[static_cast<int>(c.layout)];
}

class ButtonIconPaintTest : public ButtonTextPaintTest, public ::testing::WithParamInterface<IconCase>
{
};

TEST_P(ButtonIconPaintTest, TheIconStandsOnItsSideOfTheCaption)
{
    // Measured before the icon is set, as the reference for telling which of the two runs is the
    // caption.
    const QRect captionAlone = ink().Box(b->rect());
    b->SetIcon(CButtonIcon::cicStart);
    b->SetImageLayout(GetParam().layout);
    const std::vector<QRect> runs = ink().Runs(GetParam().along);
    // An assertion and not an expectation, since both runs are indexed below.
    ASSERT_EQ(runs.size(), 2u) << "an icon and a caption apart";
    // Runs come from left to right or from top to bottom, so the first is the icon for cpLeft and
    // cpTop.
    const QRect icon = GetParam().iconFirst ? runs[0] : runs[1];
    const QRect text = GetParam().iconFirst ? runs[1] : runs[0];
    if (GetParam().along == Qt::Horizontal)
        EXPECT_LE(std::abs(text.width() - captionAlone.width()), 1);
    else
        EXPECT_LE(std::abs(text.height() - captionAlone.height()), 1);
    // A minimum extent both ways, so that a stray stroke is not taken for an icon.
    EXPECT_GE(icon.width(), 6);
    EXPECT_GE(icon.height(), 6);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ButtonIconPaintTest,
                         ::testing::Values(IconCase{CPosition::cpLeft, Qt::Horizontal, true},
                                           IconCase{CPosition::cpRight, Qt::Horizontal, false},
                                           IconCase{CPosition::cpTop, Qt::Vertical, true},
                                           IconCase{CPosition::cpBottom, Qt::Vertical, false}));

TEST_F(ButtonTextPaintTest, ASecondLineStandsBelowTheCaptionInTheCaptionsColour)
{
    // Red on purpose: the button overrides the second line's own colour, so none of it may remain.
    change(*b, &CButton::SubTextFont, &CButton::SetSubFont, [](TFont &f) { f.SetColor(0x0000FF); });
    b->SetSubText("Hello World!");
    b->SetEnableSubText(true);
    const Ink drawn = ink();
    // The two lines stand close together, so rows are joined only across a gap of one; the default
    // of 4 could merge both lines.
    const std::vector<QRect> rows = drawn.Runs(Qt::Vertical, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_LT(rows[0].bottom(), rows[1].top());
    EXPECT_GT(rows[1].width(), rows[0].width()) << "the longer second line";
    EXPECT_LT(drawn.Nearest(rows[1], caption), 0x30);
    EXPECT_COLOR(b->SubTextFont().Color(), caption);
}

TEST_F(ButtonTextPaintTest, AGradientRunsFromTheBodyColourToTheGradientColour)
{
    b->SetShowCaption(false);
    change(*b, &CButton::GradientOptions, &CButton::SetGradient, [](CButtonGradientSet &g) {
        g.Leave = 0x0000FF;
        g.Enabled = true;
    });
    const QImage img = image();
    // The left end is exactly the body colour, red 0x99 and blue 0x33, from which red may only
    // rise and blue only fall.
    EXPECT_COLOR(fromQColor(img.pixelColor(0, 40)), leave);
    const TColor last = fromQColor(img.pixelColor(159, 40));
    // The last column may stop just short of the end colour, so a total difference of 6 over the
    // channels is accepted.
    EXPECT_LE(std::abs(colorRed(last) - 0xFF) + colorGreen(last) + colorBlue(last), 6) << HexColor{last};
    for (int x = 1; x < 160; ++x) {
        const TColor a = fromQColor(img.pixelColor(x - 1, 40)), c = fromQColor(img.pixelColor(x, 40));
        ASSERT_GE(colorRed(c), colorRed(a)) << "at " << x;
        ASSERT_LE(colorBlue(c), colorBlue(a)) << "at " << x;
    }
}

TEST_F(ButtonTextPaintTest, AnAutoSizedCaptionGrowsWithTheButtonUpToItsMaximum)
{
    // Resizes and measures in one step, so the order of the calls does not matter.
    const auto captionHeight = [&](int width) {
        b->resize(width, 80);
        return ink().Box(b->rect()).height();
    };
    // A Max of -1 sets no upper limit, so doubling the width makes the letters higher.
    b->SetFontAutoSize({.Enabled = true, .Max = -1, .Min = -1});
    const int narrow = captionHeight(110), wide = captionHeight(220);
    EXPECT_GT(wide, narrow + 4);
    b->SetFontAutoSize({.Enabled = true, .Max = 9, .Min = -1});
    // With a Max of 9 both widths reach the limit and give the same height, lower than the
    // unlimited caption on the narrow button.
    EXPECT_EQ(captionHeight(220), captionHeight(110));
    EXPECT_LT(captionHeight(220), narrow);
    EXPECT_EQ(b->Font().Size(), 12) << "only the drawing font is sized";
}

} // namespace

namespace {

// Snapshots made by hand, painted without a button: a square 160 x 80 body in the body colour
// of the tests above, no frame, no underline, no caption.
CButtonPaintOption plainSnapshot()
{
    // Fields not set here keep the defaults of CButtonPaintOption; a test changes just what it is
    // about.
    CButtonPaintOption o;
    o.Width = 160;
    o.Height = 80;
    o.Frame = 0x00FF00;
    o.Body = leave;
    o.ShowCaption = false;
    return o;
}

TColor pixelOf(const TBitmap &bitmap, int x, int y)
{
    return fromQColor(bitmap.Image().pixelColor(x, y));
}

int channelDistance(TColor a, TColor b)
{
    return std::abs(colorRed(a) - colorRed(b)) + std::abs(colorGreen(a) - colorGreen(b)) +
           std::abs(colorBlue(a) - colorBlue(b));
}

// The snapshot's settings and the colours expected at the left and right ends of the middle row.
struct DisabledBodyCase
{
    const char *name;
    bool flat;
    std::optional<TColor> gradientTo;
    TColor left, right;
};

// The three cases share one loop, so the trace added for each names the one that failed.
TEST(ButtonSnapshotPaint, ADisabledBodyTurnsGreyUnlessFlatAndAGradientStartsFromTheGrey)
{
    const TColor grey = 0x666666; // (0x99 + 0x66 + 0x33) / 3
    const DisabledBodyCase cases[] = {
        {"plain", false, std::nullopt, grey, grey},
        {"flat", true, std::nullopt, leave, leave},
        {"gradient", false, 0x0000FF, grey, 0x0000FF},
    };
    for (const DisabledBodyCase &c : cases) {
        SCOPED_TRACE(c.name);
        CButtonPaintOption o = plainSnapshot();
        o.Enabled = false;
        o.Flat = c.flat;
        o.GradientTo = c.gradientTo;
        const TBitmap image = PaintButton(o);
        // The left end must match exactly. The right end is allowed 6, which only the gradient
        // needs: its end colour stays red and is not greyed.
        EXPECT_COLOR(pixelOf(image, 0, 40), c.left);
        EXPECT_LE(channelDistance(pixelOf(image, 159, 40), c.right), 6) << HexColor{pixelOf(image, 159, 40)};
    }
}

// The failed picture arithmetic stops before the layout, so the caption stays at the top left.
TEST(ButtonSnapshotPaint, APictureThatCannotBeSizedLeavesTheCaptionUnplacedBehindANoEntrySign)
{
    CButtonPaintOption o = plainSnapshot();
    o.ShowCaption = true;
    o.Text = QStringLiteral("Replace");
    o.Font.SetName(QStringLiteral("Segoe UI Semibold"));
    o.Font.SetSize(12);
    o.Font.SetColor(caption);
    // The same caption without a picture, laid out normally, gives the position and width to
    // compare with.
    const QRect alone = Ink(PaintButton(o).Image(), leave).Box(QRect(0, 0, 160, 80));

    // The option holds a plain pointer, so the bitmap must live until PaintButton has returned.
    const TBitmap noHeight(20, 0); // its width over a height of 0 is no number of pixels
    o.Picture = &noHeight;
    const QRect withSign = Ink(PaintButton(o).Image(), leave).Box(QRect(0, 0, 160, 80));
    ASSERT_FALSE(alone.isEmpty());
    // The ink begins at the left edge and more than 10 rows above the centred caption, which shows
    // that no layout took place.
    EXPECT_LE(withSign.left(), 2);
    EXPECT_LT(withSign.top(), alone.top() - 10);
    EXPECT_GT(withSign.width(), alone.width() + 4) << "the sign before the caption";
}

} // namespace
