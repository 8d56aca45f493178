#include "ButtonFixture.h"

#include <QTest>

namespace {

using enum CButtonState;

constexpr TColor parentColor = 0x202020;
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
        b->SetAccentColor(CAccentColor::acNone);
        b->Animations().FadeAnimation = false;
        b->Colors().Leave = leave;
        b->Colors().Enter = enter;
        b->Colors().Down = down;
        b->Colors().BLine = underline;
        b->SetShowCaption(false);
        b->UnderLine().SetUline(false);
    }

    TColor pixel(int x, int y) { return fromQColor(b->grab().toImage().pixelColor(x, y)); }
    QImage image() { return b->grab().toImage(); }

    std::unique_ptr<CButton> b;
};

TEST_F(ButtonPaintTest, TheBodyTakesTheColourOfEachState)
{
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
    b->SetParentColor(false);
    b->Pen().Color = 0x808080;
    b->SetFlatnes(true);
    EXPECT_COLOR(pixel(55, 15), 0x7D7D7D);
    b->SetState(mbsEnter);
    EXPECT_COLOR(pixel(55, 15), 0x7B7B7B);
    b->SetState(mbsDown);
    EXPECT_COLOR(pixel(55, 15), 0x717171);
    b->SetFlatComplete(true);
    EXPECT_COLOR(pixel(55, 15), 0x808080);
}

TEST_F(ButtonPaintTest, TheFrameAndTheCornersTakeThePenColour)
{
    b->SetParentColor(false);
    b->Pen().Color = 0x00FF00;
    b->Pen().Width = 3;
    b->SetRoundVal(10);
    const QImage img = image();
    EXPECT_COLOR(fromQColor(img.pixelColor(2, 20)), 0x00FF00);
    EXPECT_COLOR(fromQColor(img.pixelColor(3, 20)), leave);
    EXPECT_COLOR(fromQColor(img.pixelColor(55, 37)), 0x00FF00);
    EXPECT_COLOR(fromQColor(img.pixelColor(55, 36)), leave);

    b->Pen().Width = 0;
    EXPECT_COLOR(pixel(1, 1), 0x00FF00) << "a rounded corner";
    EXPECT_COLOR(pixel(5, 5), leave);
    EXPECT_COLOR(pixel(0, 20), 0x00FF00) << "the innermost outline is a plain rectangle";
    EXPECT_COLOR(pixel(1, 20), leave);
    b->SetTransparent(false);
    EXPECT_COLOR(pixel(0, 0), leave) << "square corners";
}

TEST_F(ButtonPaintTest, TheAlternativeFrameColoursFollowTheState)
{
    b->SetParentColor(false);
    b->Pen().Color = 0x00FF00;
    b->Pen().AltHoverColor = 0xFF0000;
    b->Pen().AltPressColor = 0x00FFFF;
    b->Pen().EnableAlternativeColors = true;
    b->SetState(mbsEnter);
    EXPECT_COLOR(pixel(0, 0), 0xFF0000);
    b->SetState(mbsDown);
    EXPECT_COLOR(pixel(0, 0), 0x00FFFF);
}

TEST_F(ButtonPaintTest, TheRoundUnderlineIsABarAlongTheBottomGreyWhenDisabled)
{
    b->UnderLine().SetUline(true);
    EXPECT_COLOR(pixel(55, 37), underline);
    EXPECT_COLOR(pixel(55, 30), leave);
    b->SetEnabled(false);
    EXPECT_COLOR(pixel(55, 37), ClrGray(underline));
}

TEST_F(ButtonPaintTest, TheSquareUnderlineGrowsWithTheHeightAndKeepsItsColourWhenDisabled)
{
    b->UnderLine().SetULRound(false);
    b->UnderLine().SetUline(true);
    // 40 / 50 x 6 = 4.8, truncated: the bottom four rows.
    EXPECT_COLOR(pixel(55, 36), underline);
    EXPECT_COLOR(pixel(55, 35), leave);
    b->SetEnabled(false);
    EXPECT_COLOR(pixel(55, 37), underline);
}

TEST_F(ButtonPaintTest, APictureWithoutCaptionIsCentred)
{
    TBitmap red(20, 20);
    red.Canvas().Brush.Color = 0x0000FF;
    red.Canvas().FillRect(TRect{0, 0, 20, 20});
    red.Canvas().Release();
    TPicture picture;
    picture.SetGraphic(&red);
    b->SetBitmap(picture);

    const QImage img = image();
    QRect redBox;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (fromQColor(img.pixelColor(x, y)) == 0x0000FF)
                redBox |= QRect(x, y, 1, 1);
    ASSERT_FALSE(redBox.isEmpty());
    EXPECT_LE(std::abs(redBox.left() - (109 - redBox.right())), 1) << redBox.left() << ".." << redBox.right();
    EXPECT_LE(std::abs(redBox.top() - (39 - redBox.bottom())), 1) << redBox.top() << ".." << redBox.bottom();
    EXPECT_EQ(redBox.width(), redBox.height()) << "the square picture keeps its shape";
}

TEST_F(ButtonPaintTest, WhilePressedTheImageShrinksOverTheButtonsColour)
{
    b->SetColor(0x00FF00);
    CButtonAnimations &a = b->Animations();
    a.PressAnimation = true;
    a.PAAnimateEngine = CButtonAnimateEngine::cbneAtDraw;
    a.PAShrinkAmount = 2;
    a.PADelay = 0;
    pointAt(*b);
    QTest::mousePress(b.get(), Qt::LeftButton);
    // Two steps of round(110 / 50) = 2 and round(40 / 50) = 1 pixels: a margin of 2 and 1.
    const QImage pressed = image();
    EXPECT_COLOR(fromQColor(pressed.pixelColor(0, 20)), 0x00FF00);
    EXPECT_COLOR(fromQColor(pressed.pixelColor(1, 20)), 0x00FF00);
    EXPECT_COLOR(fromQColor(pressed.pixelColor(55, 0)), 0x00FF00);
    EXPECT_COLOR(fromQColor(pressed.pixelColor(55, 20)), down);
    QTest::mouseRelease(b.get(), Qt::LeftButton);
    EXPECT_COLOR(pixel(1, 20), enter);
}

TEST_F(ButtonPaintTest, AnEmptyCaptionKeepsTheAutoSizedFontAndPaints)
{
    b->FontAutoSize().Enabled = true;
    b->SetShowCaption(true);
    b->SetText(QString());
    EXPECT_COLOR(pixel(55, 15), leave);
    EXPECT_EQ(b->Font().Size(), 12);
}

TEST_F(ButtonPaintTest, AButtonWithoutParentDrawsAndChangesNothing)
{
    CButton orphan;
    orphan.SetAccentColor(CAccentColor::acNone);
    orphan.Colors().Leave = 0x123456;
    PaintCounter paints(&orphan);
    orphan.Preset().Kind = CButtonPreset::cbprMetro;
    orphan.Paint();
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(orphan.RoundAmount(), 10);
    EXPECT_COLOR(orphan.Colors().Leave, 0x123456);
}

} // namespace
