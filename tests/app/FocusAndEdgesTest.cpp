// What a person who cannot see faint lines, or who works with the keyboard alone, needs of the
// window: every tab stop shows its focus unlike its hover look, and the edges of the boxes, lists
// and check boxes stand out from the window by 3:1 (the usual rule for control boundaries).

#include "support/Contrast.h"
#include "support/InstantPauses.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string Describe(const QWidget *w)
{
    std::ostringstream os;
    os << w->metaObject()->className() << " \"" << w->accessibleName().toStdString() << "\" at " << w->x()
       << "," << w->y();
    return os.str();
}

std::string Hex(const QColor &c)
{
    return c.name().toStdString();
}

TEST(ContrastRatio, FollowsTheGuidelinesLuminance)
{
    struct Case
    {
        QRgb a, b;
        double ratio;
    };
    for (const Case &c :
         {Case{0xFFFFFF, 0x000000, 21.0}, Case{0xF3F3F3, 0xF3F3F3, 1.0}, Case{0xFFFFFF, 0xF3F3F3, 1.11},
          Case{0x767676, 0xFFFFFF, 4.54}, Case{0x0078D4, 0xF3F3F3, 4.08}}) {
        SCOPED_TRACE(Hex(QColor(c.a)) + " on " + Hex(QColor(c.b)));
        EXPECT_NEAR(ContrastRatio(QColor(c.a), QColor(c.b)), c.ratio, 0.005);
        EXPECT_DOUBLE_EQ(ContrastRatio(QColor(c.b), QColor(c.a)), ContrastRatio(QColor(c.a), QColor(c.b)));
    }
}

// The pixels in which two looks of one control differ by 3:1 or more, and the box around them.
struct Change
{
    int pixels = 0;
    QRect bounds;
};

Change StrongChange(const QImage &a, const QImage &b)
{
    Change change;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (ContrastRatio(a.pixelColor(x, y), b.pixelColor(x, y)) >= 3) {
                ++change.pixels;
                change.bounds |= QRect(x, y, 1, 1);
            }
    return change;
}

// A focus indication a person can see: the strong change covers at least three quarters of a
// band two pixels wide around its own box. A one-pixel outline that changes colour, a caret or a
// few pixels do not.
void ExpectVisibleIndication(const QImage &focused, const QImage &hovered)
{
    ASSERT_EQ(focused.size(), hovered.size());
    const Change change = StrongChange(focused, hovered);
    const int w = change.bounds.width(), h = change.bounds.height();
    EXPECT_TRUE(w >= 8 && h >= 8 && change.pixels >= 3 * (w + h))
        << change.pixels << " pixels changed by 3:1 within " << w << " x " << h;
}

// The window in the light or the dark theme (the parameter: dark), shown and active, the pointer
// over the window's own background.
class ShownWindow : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        Registry.Set("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", "AppsUseLightTheme",
                     GetParam() ? 0 : 1);
        Theme.RegMonitorProc();
        Form = std::make_unique<TForm1>(Theme, std::make_unique<FakeDialogs>());
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        QApplication::setActiveWindow(Form.get());
        ParkPointer();
    }

    void ParkPointer() { QTest::mouseMove(Form.get(), QPoint(10, 200)); }

    // Hovers a control where nothing lies over it (the check boxes' captions lie over their right).
    void Hover(QWidget *control) { QTest::mouseMove(control, QPoint(4, control->height() / 2)); }

    // What a control shows once the buttons' colour fades have ended.
    QImage Look(QWidget *control)
    {
        for (CButton *button : Form->findChildren<CButton *>())
            while (button->FadeRunning())
                button->FTimerAct();
        return control->grab().toImage();
    }

    // The controls that Tab stops at, from the window's focus chain.
    QList<QWidget *> TabStops() const
    {
        QList<QWidget *> stops;
        for (QWidget *w = Form->nextInFocusChain(); w != Form.get(); w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                stops << w;
        return stops;
    }

    MemoryRegistry Registry;
    FXThemeManager Theme{Registry};
    InstantPauses Pauses;
    std::unique_ptr<TForm1> Form;
};

// Walked with Tab in the order the window gives, each stop is looked at focused (the pointer
// elsewhere) and hovered (the focus taken away), and the two must differ visibly.
TEST_P(ShownWindow, EveryTabStopShowsItsFocusUnlikeItsHoverLook)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *const first = QApplication::focusWidget();
    const QList<QWidget *> stops = TabStops();
    QList<QWidget *> walked;
    for (QWidget *stop = first; walked.size() < stops.size(); stop = QApplication::focusWidget()) {
        ASSERT_NE(stop, nullptr);
        walked << stop;
        SCOPED_TRACE(Describe(stop));
        const QImage focused = Look(stop);
        stop->clearFocus();
        Hover(stop);
        ASSERT_TRUE(stop->underMouse());
        const QImage hovered = Look(stop);
        ParkPointer();
        stop->setFocus(Qt::TabFocusReason);
        ExpectVisibleIndication(focused, hovered);
        QTest::keyClick(stop, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab came round";
    EXPECT_EQ(QSet<QWidget *>(walked.begin(), walked.end()), QSet<QWidget *>(stops.begin(), stops.end()));
}

// Focus that a click brought shows nothing more than the hover look, as on Qt's own buttons: the
// ring is for keyboard users. (An edit box shows its focus either way, as Qt's do.)
TEST_P(ShownWindow, FocusFromAClickShowsNoRing)
{
    for (QWidget *control : QList<QWidget *>{Form->ReplaceButton(), Form->DeleteFoldersButton(),
                                             Form->FolderList(), Form->RecursiveBox()}) {
        SCOPED_TRACE(Describe(control));
        control->setFocus(Qt::MouseFocusReason);
        Hover(control);
        const QImage clicked = Look(control);
        control->clearFocus();
        ParkPointer();
        Hover(control);
        const QImage hovered = Look(control);
        ParkPointer();
        // The button's fade may end a step short of its colour, which is no ring.
        EXPECT_EQ(StrongChange(clicked, hovered).pixels, 0);
    }
}

// Each side's middle pixel against the window's pixel just outside it.
TEST_P(ShownWindow, EdgesOfBoxesListsAndCheckBoxesStandOutFromTheWindowByThreeToOne)
{
    QApplication::focusWidget()->clearFocus();
    QList<std::pair<QWidget *, QRect>> edges;
    for (QWidget *box : QList<QWidget *>{Form->MaskBox(), Form->FindBox(), Form->WithBox(),
                                         Form->FolderList(), Form->FileList()})
        edges.append({box, box->geometry()});
    for (QCheckBox *check : {Form->CaseSensitiveBox(), Form->RecursiveBox()}) {
        QStyleOptionButton option;
        option.initFrom(check);
        const QRect indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
        edges.append({check, indicator.translated(check->pos())});
    }

    const QImage window = Look(Form.get());
    for (const auto &[control, r] : edges) {
        const QPoint middle = r.center();
        const std::pair<QPoint, QPoint> sides[] = {{{r.left(), middle.y()}, {r.left() - 1, middle.y()}},
                                                   {{r.right(), middle.y()}, {r.right() + 1, middle.y()}},
                                                   {{middle.x(), r.top()}, {middle.x(), r.top() - 1}},
                                                   {{middle.x(), r.bottom()}, {middle.x(), r.bottom() + 1}}};
        for (const auto &[edge, outside] : sides) {
            const QColor e = window.pixelColor(edge), o = window.pixelColor(outside);
            EXPECT_GE(ContrastRatio(e, o), 3.0) << Describe(control) << ": edge " << Hex(e) << " at "
                                                << edge.x() << "," << edge.y() << " beside " << Hex(o);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ShownWindow, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Dark" : "Light"; });

} // namespace
