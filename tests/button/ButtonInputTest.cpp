/*
 * Drives a button with pointer, key and focus events and checks its state, its clicks, its colours
 * and its geometry. Signals feed the fixture's stateChanges and clicks, which the tests compare
 * after each action; a test that first moves the pointer or the focus clears stateChanges so that
 * only the action under test is recorded. Fades and press animations are mostly advanced by
 * calling their tick methods directly, which keeps the results independent of real time. Tests
 * that involve menus, dialogs or other windows let Qt deliver the events itself.
 */
#include "ButtonFixture.h"

#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <vector>

namespace {

using enum CButtonState;

// A button with its own flat colours (no accent), no caption and no underline, so that its
// middle shows the body colour alone.
class ButtonInputTest : public ButtonTest
{
protected:
    // The signals are connected last, so the setup leaves no trace in stateChanges. Several
    // buttons made by one test report into the same list and the same click counter.
    std::unique_ptr<CButton> makePlainButton()
    {
        auto b = makeButton();
        b->SetAccentColor(CAccentColor::acNone);
        change(*b, &CButton::Colors, &CButton::SetColors, [](CButtonColors &c) {
            c.Leave = clBlack;
            c.Enter = clWhite;
            c.Down = 0x0000FF;
        });
        b->SetShowCaption(false);
        change(*b, &CButton::UnderLine, &CButton::SetUnderLine,
               [](CButtonUnderLine &u) { u.SetUline(false); });
        QObject::connect(b.get(), &CButton::OnStateChange,
                         [this](CButton *, CButtonState state) { stateChanges.push_back(state); });
        QObject::connect(b.get(), &CButton::OnClick, [this] { ++clicks; });
        return b;
    }

    // Renders the button at once and samples one pixel: halfway across the default width of 110
    // and a little above the middle of the height of 40. A button of another size would need
    // another point.
    static TColor body(CButton &b) { return fromQColor(b.grab().toImage().pixelColor(55, 15)); }

    std::vector<CButtonState> stateChanges;
    int clicks = 0;
};

TColor grey(int level)
{
    return makeColor(level, level, level);
}

struct FadeCase
{
    int speed;
    // Holds one entry more than speed, because the starting colour at progress 0 is checked too:
    // speed 3 has four levels.
    std::vector<int> levels; // the body's grey level at each step, from black to white
};

// GoogleTest finds this by name and prints it for a failing parameter instead of the raw bytes of
// the struct.
void PrintTo(const FadeCase &c, std::ostream *os)
{
    *os << "FASpeed " << c.speed;
}

class FadeTest : public ButtonInputTest, public ::testing::WithParamInterface<FadeCase>
{
};

TEST_P(FadeTest, BlendsFromThePreviousColourAtEachTick)
{
    auto b = makePlainButton();
    change(*b, &CButton::Animations, &CButton::SetAnimations,
           [this](CButtonAnimations &a) { a.FASpeed = GetParam().speed; });
    b->SetState(mbsEnter);
    ASSERT_TRUE(b->FadeRunning());
    // Progress and colour are read before the tick that moves on. With speed 3 the passes see
    // progress 0, 1, 2 and 3; the fourth tick finds the fade complete, stops the timer and leaves
    // progress at 3. The loop does not return to the event loop, so the timer adds no ticks of its
    // own.
    for (size_t step = 0; step < GetParam().levels.size(); ++step) {
        EXPECT_EQ(b->Animations().TimeProg, int(step));
        EXPECT_COLOR(body(*b), grey(GetParam().levels[step])) << "step " << step;
        b->FTimerAct();
    }
    EXPECT_FALSE(b->FadeRunning()) << "the tick after the last step stops the timer";
    EXPECT_EQ(b->Animations().TimeProg, GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, FadeTest,
    ::testing::Values(FadeCase{10, {0, 25, 50, 75, 101, 127, 152, 177, 203, 229, 254}},
                      // steps of 33 per cent: the fade rests one per cent short of the target
                      FadeCase{3, {0, 83, 167, 251}}));

TEST_F(ButtonInputTest, AnInactiveApplicationSwitchesStateWithoutAFade)
{
    auto b = makePlainButton();
    // Set after the button is made, so only the state change meets an inactive application;
    // TearDown lifts the override again.
    SetApplicationActiveOverride(false);
    b->SetState(mbsEnter);
    EXPECT_FALSE(b->FadeRunning());
    // A button that never faded stays at progress 0, which shows the previous colour.
    EXPECT_COLOR(body(*b), clBlack);
}

TEST_F(ButtonInputTest, WithTheFadeOffOrNoStepsTheColourSwitchesAtOnce)
{
    auto b = makePlainButton();
    change(*b, &CButton::Animations, &CButton::SetAnimations,
           [](CButtonAnimations &a) { a.FadeAnimation = false; });
    b->SetState(mbsEnter);
    EXPECT_FALSE(b->FadeRunning());
    EXPECT_COLOR(body(*b), clWhite);

    change(*b, &CButton::Animations, &CButton::SetAnimations, [](CButtonAnimations &a) {
        a.FadeAnimation = true;
        // Zero steps must behave like a fade that is switched off, although FadeAnimation is on:
        // the new colour shows without a tick.
        a.FASpeed = 0;
    });
    b->SetState(mbsDown);
    EXPECT_COLOR(body(*b), 0x0000FF);
}

TEST_F(ButtonInputTest, ThePointerEnteringAndLeavingChangesStateAndTellsSo)
{
    auto b = makePlainButton();
    // The events are sent straight to the button, so the real pointer stays where it was and adds
    // no state change of its own.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(b.get(), &enter);
    EXPECT_EQ(b->State(), mbsEnter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b.get(), &leave);
    EXPECT_EQ(b->State(), mbsLeave);
    EXPECT_EQ(stateChanges, (std::vector{mbsEnter, mbsLeave}));
}

TEST_F(ButtonInputTest, ALeftClickPressesTakesTheFocusClicksAndReturnsToEnter)
{
    auto b = makePlainButton();
    // The release returns to mbsEnter because the pointer really is over the button. Getting there
    // may already report a change, hence the clear that follows.
    pointAt(*b);
    stateChanges.clear();
    QTest::mousePress(b.get(), Qt::LeftButton);
    EXPECT_EQ(b->State(), mbsDown);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(clicks, 0);
    QTest::mouseRelease(b.get(), Qt::LeftButton);
    EXPECT_EQ(b->State(), mbsEnter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stateChanges, (std::vector{mbsDown, mbsEnter})) << "focus changes do not tell";
}

TEST_F(ButtonInputTest, ARightPressAlsoPressesButDoesNotClick)
{
    auto b = makePlainButton();
    pointAt(*b);
    stateChanges.clear();
    QTest::mousePress(b.get(), Qt::RightButton);
    EXPECT_EQ(b->State(), mbsDown);
    QTest::mouseRelease(b.get(), Qt::RightButton);
    EXPECT_EQ(b->State(), mbsEnter);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(stateChanges, (std::vector{mbsDown, mbsEnter}));
}

// Through the window system, as a mouse gives it: press, release, press, release in quick
// succession, of which Qt turns the second press into a double click.
TEST_F(ButtonInputTest, ADoubleClickPressesTwiceButClicksOnce)
{
    auto b = makePlainButton();
    pointAt(*b);
    stateChanges.clear();
    // Sent to the parent's window and not to the button, so the position has to be given in the
    // parent's coordinates. The second press goes through down and enter like the first, but its
    // release adds no click.
    QTest::mouseDClick(parent.windowHandle(), Qt::LeftButton, {}, b->mapTo(&parent, b->rect().center()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->State(), mbsEnter);
    EXPECT_EQ(stateChanges, (std::vector{mbsDown, mbsEnter, mbsDown, mbsEnter}));
}

TEST_F(ButtonInputTest, SpacePressesAndClicksWhenItComesUp)
{
    auto b = makePlainButton();
    // The pointer is not over the button here; the focus alone is why the state after the key
    // comes up is mbsEnter.
    b->setFocus();
    stateChanges.clear();
    QTest::keyPress(b.get(), Qt::Key_Space);
    EXPECT_EQ(b->State(), mbsDown);
    EXPECT_EQ(clicks, 0);
    // The last argument marks the event as an auto-repeat, as a held key sends it. It must neither
    // click nor count as a second press, so the release still gives one click.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(b.get(), &repeat);
    QTest::keyRelease(b.get(), Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->State(), mbsEnter);
    QTest::keyClick(b.get(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1) << "Ctrl+Space is no click";
}

// Each tick the timer gives is one fade step, and the ticks come at the granularity the step count
// was chosen for: ten steps last about 150 ms.
TEST_F(ButtonInputTest, ATenStepFadeTakesTenTicksOfAboutFifteenMilliseconds)
{
    auto b = makePlainButton();
    ASSERT_EQ(b->Animations().FASpeed, 10);
    b->SetState(mbsEnter);
    int steps = 0;
    // The tick that merely stops the timer is not a step, so a pass counts only while progress is
    // below FASpeed: 0 to 9 add ten, and the last pass at 10 adds nothing. The bounds below then
    // allow an interval of 14 to 17 ms.
    for (; b->FadeRunning(); b->FTimerAct())
        steps += b->Animations().TimeProg < b->Animations().FASpeed;
    EXPECT_EQ(steps, 10);
    EXPECT_GE(steps * b->FadeInterval(), 140);
    EXPECT_LE(steps * b->FadeInterval(), 170);
}

// The click runs a modal dialog, as the window's plus buttons do; the pointer may move on meanwhile.
TEST_F(ButtonInputTest, AfterTheDialogOfAClickTheStateIsWhereThePointerIs)
{
    auto b = makePlainButton();
    QPoint pointerWhenClosing;
    QObject::connect(b.get(), &CButton::OnClick, [&] {
        QDialog dialog(&parent);
        // Queued before exec, because exec blocks until the dialog closes; the shot fires inside
        // the dialog's own event loop, moves the pointer and closes it.
        QTimer::singleShot(0, &dialog, [&] {
            pointAt(pointerWhenClosing);
            dialog.accept();
        });
        dialog.exec();
    });
    for (bool away : {true, false}) {
        SCOPED_TRACE(away ? "pointer moved away" : "pointer stayed");
        pointAt(*b);
        // The point 5, 5 lies outside the parent, which starts at 200, 200. The lambdas read this
        // variable by reference, so it must be set before the click.
        pointerWhenClosing = away ? QPoint(5, 5) : b->mapToGlobal(b->rect().center());
        stateChanges.clear();
        QTest::mouseClick(b.get(), Qt::LeftButton);
        // The counter is not reset between the passes, so the second click makes it 2.
        EXPECT_EQ(clicks, away ? 1 : 2);
        const CButtonState expected = away ? mbsLeave : mbsEnter;
        EXPECT_EQ(b->State(), expected);
        ASSERT_FALSE(stateChanges.empty());
        // Only the last change is compared; what is reported in between is left open.
        EXPECT_EQ(stateChanges.back(), expected);
    }
}

// Only a focus move inside the window changes the state; the window losing the focus, or a pop-up
// menu taking it for a while, does not.
TEST_F(ButtonInputTest, FocusLeavingWithTheWindowOrForAPopUpKeepsTheState)
{
    auto b = makePlainButton();
    QApplication::setActiveWindow(&parent);
    b->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(b->State(), mbsEnter);

    QMenu menu;
    menu.addAction("Item");
    menu.popup(QPoint(0, 0));
    EXPECT_EQ(b->State(), mbsEnter);
    menu.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(b->State(), mbsEnter);

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_NE(QApplication::activeWindow(), &parent);
    EXPECT_EQ(b->State(), mbsEnter);
    // Set by hand to differ from what gaining the focus normally gives, so that a state change on
    // the window's return would be noticed.
    b->SetState(mbsLeave);
    QApplication::setActiveWindow(&parent);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(b->State(), mbsLeave) << "the focus coming back with the window is not the pointer";
}

TEST_F(ButtonInputTest, EnterTypedWhileFocusedClicksOnce)
{
    auto b = makePlainButton();
    b->setFocus();
    stateChanges.clear();
    QTest::keyClick(b.get(), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->State(), mbsEnter);
    // The state ends at mbsEnter, but only the press is reported; the way back is silent, unlike
    // after a mouse click.
    EXPECT_EQ(stateChanges, (std::vector{mbsDown}));
}

TEST_F(ButtonInputTest, FocusChangesTheStateWithoutTelling)
{
    auto b = makePlainButton();
    b->setFocus();
    EXPECT_EQ(b->State(), mbsEnter);
    focusSink.setFocus();
    EXPECT_EQ(b->State(), mbsLeave);
    EXPECT_TRUE(stateChanges.empty());
}

TEST_F(ButtonInputTest, DialogKeysClickTheDefaultAndCancelButtonsFromAnotherControl)
{
    auto ok = makePlainButton();
    ok->SetDefault(true);
    auto cancel = makePlainButton();
    cancel->SetCancel(true);
    int cancelClicks = 0;
    QObject::connect(cancel.get(), &CButton::OnClick, [&] { ++cancelClicks; });
    // The key goes to the line edit, which keeps the focus, so the click has to come through the
    // dialog key handling. The shared counter goes 1 for Return, still 1 for Shift+Return, and 2
    // once Escape clicks the cancel button.
    QTest::keyClick(&focusSink, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&focusSink, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(clicks, 1) << "Shift+Enter is no dialog key";
    QTest::keyClick(&focusSink, Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1);
    EXPECT_EQ(clicks, 2) << "counts the clicks of both";

    ok->SetEnabled(false);
    QTest::keyClick(&focusSink, Qt::Key_Return);
    EXPECT_EQ(clicks, 2) << "a disabled button cannot take the key";
}

TEST_F(ButtonInputTest, AFocusedDefaultButtonClicksOnceOnEnter)
{
    auto b = makePlainButton();
    b->SetDefault(true);
    // Enter could reach this button in two ways, as the focused control and as the default one;
    // together they must still give a single click.
    b->setFocus();
    QTest::keyClick(b.get(), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonInputTest, AClickHandsTheModalResultToTheDialog)
{
    QDialog dialog;
    // Declared after its parent so that it is destroyed first; otherwise the dialog would try to
    // delete an object on the stack.
    CButton b(accents, &dialog);
    // Any value other than 0 will do: it shows that the click really writes the 0 and does not
    // just leave the result alone.
    dialog.setResult(5);
    b.Click();
    EXPECT_EQ(dialog.result(), 0) << "a modal result of 0 is handed on too";
    b.SetModalResult(QDialog::Accepted);
    b.Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Runs the press animation's queued steps, as its timer would.
void finishPress(CButton &b)
{
    while (b.PressAnimationRunning())
        b.PressAnimationTick();
}

TEST_F(ButtonInputTest, TheResizingPressAnimationIsUndoneExactlyByTheRelease)
{
    auto b = makePlainButton();
    b->move(10, 10);
    change(*b, &CButton::Animations, &CButton::SetAnimations, [](CButtonAnimations &a) {
        a.PressAnimation = true;
        a.PAAnimateEngine = CButtonAnimateEngine::cbneComponent;
        a.PAShrinkAmount = 2;
        a.PADelay = 0;
    });
    QTest::mousePress(b.get(), Qt::LeftButton);
    finishPress(*b);
    // Steps of 2 x 1 pixels and 1 point; a half-pixel step does not move the top.
    EXPECT_EQ(b->geometry(), QRect(12, 10, 106, 38));
    EXPECT_EQ(b->Font().Size(), 10);
    // Two steps have taken the width from 110 to 106, the height from 40 to 38 and the font from
    // 12 to 10. The release must add exactly the same amounts back, including the top that did not
    // move.
    QTest::mouseRelease(b.get(), Qt::LeftButton);
    finishPress(*b);
    EXPECT_EQ(b->geometry(), QRect(10, 10, 110, 40));
    EXPECT_EQ(b->Font().Size(), 12);
}

// The press returns at once; its steps come one per tick of a timer of PADelay, and a release
// during them queues its undo behind them.
TEST_F(ButtonInputTest, ThePressAnimationStepsOnATimerWithoutHoldingUpThePress)
{
    auto b = makePlainButton();
    b->move(10, 10);
    change(*b, &CButton::Animations, &CButton::SetAnimations, [](CButtonAnimations &a) {
        a.PressAnimation = true;
        a.PAAnimateEngine = CButtonAnimateEngine::cbneComponent;
        a.PAShrinkAmount = 3;
        // A full second keeps the real timer out of the way, so the steps seen are those the test
        // makes itself.
        a.PADelay = 1000;
    });
    QTest::mousePress(b.get(), Qt::LeftButton);
    EXPECT_EQ(b->geometry(), QRect(10, 10, 110, 40)) << "no step before its delay";
    ASSERT_TRUE(b->PressAnimationRunning());
    b->PressAnimationTick();
    EXPECT_EQ(b->geometry(), QRect(11, 10, 108, 39));
    QTest::mouseRelease(b.get(), Qt::LeftButton);
    EXPECT_EQ(b->geometry(), QRect(11, 10, 108, 39));
    // Two of the three shrinking steps are still waiting at the release; they run first and the
    // undo follows, which ends at the original size.
    finishPress(*b);
    EXPECT_EQ(b->geometry(), QRect(10, 10, 110, 40));
    EXPECT_EQ(b->Font().Size(), 12);
}

} // namespace
