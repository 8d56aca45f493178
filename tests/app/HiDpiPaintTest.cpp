// The window's own buttons painted at device pixel ratios above 1, as on a HiDPI screen: compared
// with reference pictures, and checked to be drawn at the ratio rather than drawn at 1 and doubled.

#include "support/WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The widget as the window system shows it at `ratio`: an image of device pixels.
QImage RenderAt(QWidget &widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    widget.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The share of pixels that differ from the top-left pixel of their 2 x 2 block: 0 for a picture
// drawn at half the size and doubled.
double BlockDifference(const QImage &image)
{
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += image.pixel(x, y) != image.pixel(x & ~1, y & ~1);
    return double(differing) / (image.width() * image.height());
}

// The pixels that differ between two pictures of one size by more than rounding in any channel.
int DifferingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            differing += most > 2;
        }
    return differing;
}

struct Case
{
    const char *name;
    CButton *(TForm1::*button)() const;
    qreal ratio;
    bool keyboardFocus = false; // the focus ring drawn too
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }
};

class HiDpiPaintTest : public WindowTest, public ::testing::WithParamInterface<Case>
{
};

// The references were looked at by eye: sharp caption, icon and underline curves, even edges, and
// focus rings of even width on every side.
// A picture that differs is saved beside the test, so that it can be looked at too.
TEST_P(HiDpiPaintTest, TheButtonMatchesItsReferencePicture)
{
    Form->show();
    const Case &c = GetParam();
    CButton *button = (Form.get()->*c.button)();
    if (c.keyboardFocus) {
        QApplication::setActiveWindow(Form.get());
        Form->setAttribute(Qt::WA_KeyboardFocusChange);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        // Shown at the end of the fade to the focused colours, whether the fade ran or not.
        CButtonAnimations animations = button->Animations();
        animations.TimeProg = animations.FASpeed;
        button->SetAnimations(animations);
    }
    const QImage actual = RenderAt(*button, c.ratio);
    const QString name = QString::fromLatin1(c.name) + QStringLiteral(".png");
    const QImage expected =
        QImage(QStringLiteral(QUORVEL_HIDPI_REFERENCES "/") + name).convertToFormat(QImage::Format_RGB32);
    const bool same = expected.size() == actual.size() && DifferingPixels(actual, expected) == 0;
    if (!same) {
        const QString saved = QDir::current().absoluteFilePath(QStringLiteral("actual-") + name);
        actual.save(saved);
        ADD_FAILURE() << name.toStdString() << " differs from its reference; the picture drawn is "
                      << saved.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, HiDpiPaintTest,
                         ::testing::Values(Case{"replace-2", &TForm1::ReplaceButton, 2},
                                           Case{"replace-1.5", &TForm1::ReplaceButton, 1.5},
                                           Case{"add-folders-2", &TForm1::AddFoldersButton, 2},
                                           Case{"delete-folders-1.5", &TForm1::DeleteFoldersButton, 1.5},
                                           Case{"replace-focused-1.5", &TForm1::ReplaceButton, 1.5, true},
                                           Case{"delete-folders-focused-2", &TForm1::DeleteFoldersButton, 2,
                                                true}),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });

using HiDpiBlocks = WindowTest;

// Drawn at 1 and doubled, every 2 x 2 block is one colour; drawn at 2, edges and text fall
// between the blocks. The ratio is the one painted at, each time: the same button moved to a
// screen of scale 2 and back paints as it did before.
TEST_F(HiDpiBlocks, NoButtonIsADoubledPictureOfItselfAndEachFollowsTheRatioPaintedAt)
{
    Form->show();
    const std::pair<const char *, CButton *> buttons[] = {{"Replace", Form->ReplaceButton()},
                                                          {"Add folders", Form->AddFoldersButton()},
                                                          {"Delete folders", Form->DeleteFoldersButton()}};
    for (const auto &[name, button] : buttons) {
        const QImage atOne = button->grab().toImage();
        EXPECT_GT(BlockDifference(RenderAt(*button, 2)), 0.02) << name;
        EXPECT_EQ(button->grab().toImage(), atOne) << name;
    }
}

} // namespace
