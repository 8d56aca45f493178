#include "platform/window/TitleBarPanel.h"
#include "platform/window/Form.h"
#include "support/Hex.h"
#include "support/Pixels.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

// A frameless form whose title bar has a distinct colour in each of its twelve roles.
class TitleBarPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>();
        form->setWindowTitle("IIIIIIII");
        form->resize(400, 200);
        panel = new TitleBarPanel(form.get());
        TTitleBar &bar = form->CustomTitleBar();
        bar.SetEnabled(true);
        bar.SetSystemColors(false);
        bar.SetHeight(32);
        bar.SetControl(panel);
        bar.SetBackgroundColor(0x101010);
        bar.SetInactiveBackgroundColor(0x202020);
        bar.SetButtonBackgroundColor(0x303030);
        bar.SetButtonHoverBackgroundColor(0x404040);
        bar.SetButtonInactiveBackgroundColor(0x505050);
        bar.SetButtonPressedBackgroundColor(0x606060);
        bar.SetForegroundColor(0xF0F0F0);
        bar.SetButtonForegroundColor(0xE0E0E0);
        bar.SetButtonHoverForegroundColor(0xD0D0D0);
        bar.SetInactiveForegroundColor(0xC0C0C0);
        bar.SetButtonInactiveForegroundColor(0xB0B0B0);
        bar.SetButtonPressedForegroundColor(0xA0A0A0);
    }

    void activate()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(form->isActiveWindow());
    }

    void mouse(QEvent::Type type, const QPoint &pos)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, panel->mapToGlobal(pos), button,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &event);
    }

    QImage image() const { return panel->grab().toImage(); }
    // A pixel of a button's background away from its glyph, and the glyph's first pixel.
    QPoint buttonBack(TitleBarPanel::Button button) const
    {
        return panel->ButtonRect(button).topLeft() + QPoint(2, 2);
    }
    QPoint glyph(TitleBarPanel::Button button) const
    {
        const QPoint c = panel->ButtonRect(button).center();
        return button == TitleBarPanel::Button::Close ? c - QPoint(5, 5) : c;
    }

    std::unique_ptr<TForm> form;
    TitleBarPanel *panel = nullptr;
};

#define EXPECT_PIXEL(image, point, color)                                                                    \
    EXPECT_EQ(HexColor{pixelAt(image, (point).x(), (point).y())}, HexColor{fromQColor(toQColor(color))})     \
        << "at " << (point).x() << "," << (point).y()

using Button = TitleBarPanel::Button;

} // namespace

TEST_F(TitleBarPanelTest, SpansTheTopOfTheWindowAtTheTitleBarHeight)
{
    form->show();
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 400, 32));
    form->resize(500, 200);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 500, 32));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(TitleBarPanelTest, InactiveWindowUsesTheInactiveColours)
{
    const QImage shot = image();
    EXPECT_PIXEL(shot, QPoint(4, 4), 0x202020);
    EXPECT_PIXEL(shot, buttonBack(Button::Minimize), 0x505050);
    EXPECT_PIXEL(shot, glyph(Button::Minimize), 0xB0B0B0);
    EXPECT_PIXEL(shot, glyph(Button::Close), 0xB0B0B0);
}

TEST_F(TitleBarPanelTest, ActiveWindowDrawsCaptionAndButtons)
{
    activate();
    const QImage shot = image();
    EXPECT_PIXEL(shot, QPoint(4, 4), 0x101010);
    EXPECT_PIXEL(shot, buttonBack(Button::Close), 0x303030);
    EXPECT_PIXEL(shot, glyph(Button::Close), 0xE0E0E0);
    EXPECT_PIXEL(shot, glyph(Button::Minimize), 0xE0E0E0);
    // The caption is antialiased; its brightest pixels are near the foreground 0xF0F0F0, well above
    // what the inactive caption colour 0xC0C0C0 could give.
    int brightest = 0;
    for (int x = 12; x < 120; ++x)
        for (int y = 0; y < 32; ++y)
            brightest = std::max(brightest, qGreen(shot.pixel(x, y)));
    EXPECT_GT(brightest, 0xD8);
}

TEST_F(TitleBarPanelTest, HoverAndPressColourOneButtonAndReleaseActs)
{
    activate();
    const QPoint close = panel->ButtonRect(Button::Close).center();
    mouse(QEvent::MouseMove, close);
    QImage shot = image();
    EXPECT_PIXEL(shot, buttonBack(Button::Close), 0x404040);
    EXPECT_PIXEL(shot, glyph(Button::Close), 0xD0D0D0);
    EXPECT_PIXEL(shot, buttonBack(Button::Minimize), 0x303030);

    mouse(QEvent::MouseButtonPress, close);
    shot = image();
    EXPECT_PIXEL(shot, buttonBack(Button::Close), 0x606060);
    EXPECT_PIXEL(shot, glyph(Button::Close), 0xA0A0A0);

    mouse(QEvent::MouseButtonRelease, close);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TitleBarPanelTest, ReleasingAwayFromThePressedButtonDoesNothing)
{
    activate();
    mouse(QEvent::MouseButtonPress, panel->ButtonRect(Button::Close).center());
    mouse(QEvent::MouseMove, QPoint(50, 10));
    mouse(QEvent::MouseButtonRelease, QPoint(50, 10));
    EXPECT_TRUE(form->isVisible());
    EXPECT_PIXEL(image(), buttonBack(Button::Close), 0x303030);
}

// A screen reader finds the window as a frame named by its title, and in its title bar the two
// buttons, where they are painted, each pressed through its action as a click would.
TEST_F(TitleBarPanelTest, AssistiveTechnologySeesAFrameAndPressesTheTitleBarsButtons)
{
    activate();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "IIIIIIII");

    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(panel);
    ASSERT_EQ(bar->role(), QAccessible::Grouping);
    EXPECT_EQ(frame->indexOfChild(bar), frame->childCount() - 1) << "the bar is the frame's child";
    ASSERT_EQ(bar->childCount(), 2);
    const struct
    {
        Button button;
        QString name;
    } buttons[] = {{Button::Minimize, "Minimize"}, {Button::Close, "Close"}};
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface *child = bar->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->role(), QAccessible::Button);
        EXPECT_EQ(child->text(QAccessible::Name), buttons[i].name);
        EXPECT_EQ(child->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(child), i);
        const QRect painted = panel->ButtonRect(buttons[i].button);
        EXPECT_EQ(child->rect(), QRect(panel->mapToGlobal(painted.topLeft()), painted.size()));
        EXPECT_EQ(bar->childAt(child->rect().center().x(), child->rect().center().y()), child);
        ASSERT_NE(child->actionInterface(), nullptr);
        EXPECT_EQ(child->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }

    bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->isMinimized());
    form->showNormal();
    bar->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form->isVisible());
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject
{
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

// The panel draws itself anew whenever its window gains or loses the activation: when the window
// first becomes active after it is shown, and while a modal dialog of it is open.
TEST_F(TitleBarPanelTest, ActivationChangesRepaintThePanelAndADialogMakesItInactive)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::processEvents();
    PaintCounter counter(panel);
    const auto repainted = [&] {
        QCoreApplication::processEvents();
        return std::exchange(counter.paints, 0) > 0;
    };

    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(repainted()) << "activated";
    EXPECT_PIXEL(image(), glyph(Button::Close), 0xE0E0E0);

    QWidget dialog(form.get(), Qt::Dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(repainted()) << "under the dialog";
    EXPECT_FALSE(panel->IsWindowActive());
    const QImage shot = image();
    EXPECT_PIXEL(shot, QPoint(4, 4), 0x202020);
    EXPECT_PIXEL(shot, buttonBack(Button::Close), 0x505050);
    EXPECT_PIXEL(shot, glyph(Button::Close), 0xB0B0B0);

    dialog.close();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(repainted()) << "back from the dialog";
    EXPECT_PIXEL(image(), glyph(Button::Close), 0xE0E0E0);
}

namespace {

class TitleBarGlyphs : public TitleBarPanelTest, public ::testing::WithParamInterface<qreal>
{
protected:
    // The panel as a screen of the test's scale shows it, and the box of the device pixels of
    // one button that have exactly the glyph's colour.
    QRect glyphBox(Button button, int *count)
    {
        const qreal s = GetParam();
        QImage shot(panel->size() * s, QImage::Format_RGB32);
        shot.setDevicePixelRatio(s);
        panel->render(&shot);
        // Rounded outwards at fractional scales, the close button's box would reach past the picture.
        const QRect area =
            QRect(panel->ButtonRect(button).topLeft() * s, panel->ButtonRect(button).size() * s)
                .intersected(shot.rect());
        QRect box;
        *count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (pixelAt(shot, x, y) == 0xB0B0B0) {
                    box |= QRect(x, y, 1, 1);
                    ++*count;
                }
        return box;
    }
};

// Not a 1-pixel drawing enlarged: ten pixels of the screen's size, strokes a whole number of
// device pixels as wide as a pixel is there.
TEST_P(TitleBarGlyphs, AreTenPixelsLargeWithStrokesOfWholeDevicePixels)
{
    const qreal s = GetParam();
    const int size = qRound(10 * s), stroke = std::max(1, qRound(s));
    int count = 0;
    const QRect bar = glyphBox(Button::Minimize, &count);
    EXPECT_EQ(bar.size(), QSize(size, stroke));
    EXPECT_EQ(count, size * stroke) << "a solid bar";
    const QRect cross = glyphBox(Button::Close, &count);
    EXPECT_NEAR(cross.width(), size, stroke - 1);
    EXPECT_NEAR(cross.height(), size, stroke - 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, TitleBarGlyphs, ::testing::Values(1.0, 1.25, 1.5, 2.0));

} // namespace
