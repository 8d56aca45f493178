/*
 * Checks what FXForm does with its colours, title bar, children and smoke overlay as the theme
 * changes. Tests on the FluentForm fixture start in forced light mode with a theme manager and
 * settings of their own, and setDark() switches that manager while forms are open. Blends and
 * fades run through InstantPauses, so a test that wants their outcome changes something, calls
 * Drain() and then reads the form or the log. The overlay's geometry is checked separately through
 * a static function, without a form or theme.
 */
#include "fluent/Form.h"

#include "fluent/Tooltip.h"
#include "platform/system/MemoryRegistry.h"
#include "support/Hex.h"
#include "support/InstantPauses.h"
#include "theme/ColorArithmetic.h"
#include "theme/ThemeManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr TColor LightBack = 0xF3F3F3, LightFore = 0x1B1B1A, DarkBack = 0x202020, DarkFore = 0xFFFFFF;

// Every background colour the form takes, in order.
class ColorLog : public QObject
{
public:
    // Logging begins here, so colours taken earlier are missing. The log keeps a reference, so the
    // form has to outlive any event that reaches the filter.
    explicit ColorLog(TForm &form) : FForm(form) { form.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            colors.push_back(FForm.Color());
        // The event is only watched; true would keep it from the form.
        return false;
    }
    std::vector<TColor> colors;

private:
    TForm &FForm;
};

// A theme-aware child that records how it was updated and whether the window drew meanwhile.
class ThemedChild : public QWidget, public FXControl
{
public:
    using QWidget::QWidget;
    bool IsContainer() override { return false; }
    void UpdateTheme(bool UpdateChildren) override
    {
        updates.push_back(UpdateChildren);
        windowDrawing = window()->updatesEnabled();
    }
    std::vector<bool> updates;
    // Starts as true so that a false afterwards proves two things: UpdateTheme was called, and the
    // window's updates were off at that moment.
    bool windowDrawing = true;
};

// Keeps the event loop going until done() holds; false after 5 s, which only a hung run takes.
template <typename Done> bool waitUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asked once more, so a condition met just as the time runs out still counts.
    return done();
}

// Forms on a theme of their own, light unless a test makes it dark.
class FluentForm : public testing::Test
{
protected:
    // Forced, so that the result does not hang on the mode of the desktop the tests run on.
    void SetUp() override { Theme.SetDarkMode(FXDarkSetting::fdsForceLight); }
    void setDark(bool dark)
    {
        Theme.SetDarkMode(dark ? FXDarkSetting::fdsForceDark : FXDarkSetting::fdsForceLight);
    }

    // Has to stay above Theme: members are built in the order of declaration, and Theme's
    // constructor is given this one.
    MemoryRegistry Settings;
    FXThemeManager Theme{Settings};

    InstantPauses pauses; // blends and fades run without waiting
};

} // namespace

TEST_F(FluentForm, ValuesAfterConstruction)
{
    FXForm form(Theme, nullptr);
    EXPECT_TRUE(form.MicaEffect());
    EXPECT_TRUE(form.AlphaBlend());
    EXPECT_EQ(form.AlphaBlendValue(), 251);
    EXPECT_FALSE(form.SmokeEffect());
    EXPECT_FALSE(form.CustomColors().Enabled);
    EXPECT_EQ(HexColor{form.CustomColors().LightBackGround}, HexColor{0xF3F3F3});
    EXPECT_TRUE(form.AllowThemeChangeAnimation());
    EXPECT_FALSE(form.FullScreen());
    EXPECT_FALSE(form.OnThemeChange);
    EXPECT_EQ(form.font().family(), "Segoe UI");
    EXPECT_EQ(form.font().pointSizeF(), 12);
    EXPECT_EQ(HexColor{form.Color()}, HexColor{LightBack});

    const TTitleBar &bar = form.CustomTitleBar();
    EXPECT_TRUE(bar.Enabled());
    EXPECT_FALSE(bar.SystemButtons());
    EXPECT_FALSE(bar.SystemColors());
    EXPECT_FALSE(bar.SystemHeight());
    ASSERT_NE(form.TitleBarControl(), nullptr);
    EXPECT_EQ(bar.Control(), form.TitleBarControl());
    EXPECT_EQ(HexColor{bar.BackgroundColor()}, HexColor{LightBack});
    EXPECT_EQ(HexColor{bar.ForegroundColor()}, HexColor{LightFore});
    // The hint class is not read from the form but from a free function, so this checks an effect
    // outside the form.
    EXPECT_EQ(HintWindowClass(), THintWindowClass::Of<FXLightTooltip>(Theme.ToolTip));

    // The overlay can be reached from the start, long before the effect is first switched on.
    const TForm &smoke = form.SmokeOverlay();
    EXPECT_FALSE(smoke.isVisible());
    EXPECT_TRUE(smoke.isWindow());
    EXPECT_TRUE(smoke.AlphaBlend());
    EXPECT_EQ(smoke.AlphaBlendValue(), 150);
    EXPECT_EQ(smoke.Color(), clBlack);
    EXPECT_EQ(smoke.BorderStyle(), TFormBorderStyle::bsSingle);
    EXPECT_TRUE(smoke.CustomTitleBar().Enabled());
    EXPECT_EQ(smoke.CustomTitleBar().BackgroundColor(), clBlack);
    EXPECT_EQ(smoke.CustomTitleBar().InactiveBackgroundColor(), clBlack);
}

TEST_F(FluentForm, TakesTheTitleBarPanelOfItsDesign)
{
    TitleBarPanel *designed = nullptr;
    // The callback fills the form while it is being constructed. The plain widget is added before
    // the panel, so a form that simply took its first child would fail here.
    FXForm form(Theme, nullptr, [&](FXForm &f) {
        f.resize(600, 400);
        new QWidget(&f);
        designed = new TitleBarPanel(&f);
        designed->setGeometry(0, 0, 600, 22);
    });
    EXPECT_EQ(form.TitleBarControl(), designed);
    EXPECT_EQ(form.CustomTitleBar().Height(), 22);
}

TEST_F(FluentForm, HiddenFormTakesTheThemeAtOnceAndAnnouncesItFirst)
{
    FXForm form(Theme, nullptr);
    // The colour is noted inside the handler, which is what makes the order of announcing and
    // changing visible.
    std::vector<std::pair<FXThemeType, TColor>> announced; // reason, colour when announced
    form.OnThemeChange = [&](QObject *Sender, FXThemeType ThemeChange, bool DarkTheme, TColor Accent) {
        EXPECT_EQ(Sender, &form);
        EXPECT_EQ(DarkTheme, Theme.DarkTheme());
        EXPECT_EQ(Accent, Theme.AccentColor());
        announced.emplace_back(ThemeChange, form.Color());
    };
    form.UpdateTheme(true);
    setDark(true); // the manager updates every open form
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0], std::make_pair(FXThemeType::fttRedraw, LightBack));
    // The manager is already dark at this point, yet the form still shows the light colour: the
    // handler runs before the form changes.
    EXPECT_EQ(announced[1], std::make_pair(FXThemeType::fttAppTheme, LightBack));
    EXPECT_EQ(HexColor{form.Color()}, HexColor{DarkBack});
    // The hover colour is the background with 15 added to each channel: 0x20 + 0x0F = 0x2F.
    EXPECT_EQ(HexColor{form.CustomTitleBar().ButtonHoverBackgroundColor()}, HexColor{0x2F2F2F});
    EXPECT_EQ(HexColor{form.CustomTitleBar().ForegroundColor()}, HexColor{DarkFore});
    EXPECT_EQ(HintWindowClass(), THintWindowClass::Of<FXDarkTooltip>(Theme.ToolTip));
}

TEST_F(FluentForm, VisibleFormBlendsTheNewColourIn)
{
    FXForm form(Theme, nullptr);
    form.show();
    // Created after show(), so that only colours from the switch to dark are logged.
    ColorLog log(form);
    setDark(true);
    ASSERT_TRUE(InstantPauses::Drain());
    // Steps of 3 ms over 80 ms: 4 %, 8 %, ..., 94 % (delivered twice), then the new colour itself.
    std::vector<unsigned long> stepPauses(26, 3);
    stepPauses.front() = 0; // no start delay
    // That makes 26 pauses: one of 0 ms and 25 of 3 ms.
    EXPECT_EQ(pauses.Taken(), stepPauses);
    std::vector<TColor> expected;
    // Step n stands at n * 3 / 80 of the way, with halves rounded to the even number: 3.75 gives
    // 4, 7.5 gives 8, 22.5 gives 22. The 94 stands here once, so its second delivery must not
    // cause another palette change.
    for (int percent :
         {4, 8, 11, 15, 19, 22, 26, 30, 34, 38, 41, 45, 49, 52, 56, 60, 64, 68, 71, 75, 79, 82, 86, 90, 94})
        expected.push_back(ColorBlend(DarkBack, LightBack, percent));
    expected.push_back(DarkBack);
    // Ends the test on a mismatch, because the loop below indexes both lists by the expected size.
    ASSERT_EQ(log.colors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(HexColor{log.colors[i]}, HexColor{expected[i]}) << "change " << i;
    EXPECT_EQ(HexColor{form.CustomTitleBar().BackgroundColor()}, HexColor{DarkBack});
}

TEST_F(FluentForm, WithoutAnimationAVisibleFormChangesAtOnce)
{
    FXForm form(Theme, nullptr);
    form.show();
    form.SetAllowThemeChangeAnimation(false);
    setDark(true);
    // Read without a Drain(), so the colour has to be in place when setDark() returns.
    EXPECT_EQ(HexColor{form.Color()}, HexColor{DarkBack});
}

TEST_F(FluentForm, CustomColorsReplaceTheManagersButNotItsTooltipChoice)
{
    FXForm form(Theme, nullptr);
    form.CustomColors().Enabled = true;
    form.CustomColors().LightBackGround = 0x3366CC;
    form.CustomColors().LightForeGround = 0xFFFFFF;
    form.CustomColors().DarkBackGround = 0x112233;
    // The form is still light here, so the light pair must be the one used; the dark background
    // shows only after the switch below.
    form.UpdateTheme(false);
    EXPECT_EQ(HexColor{form.Color()}, HexColor{0x3366CC});
    EXPECT_EQ(HexColor{form.CustomTitleBar().ForegroundColor()}, HexColor{0xFFFFFF});
    setDark(true);
    EXPECT_EQ(HexColor{form.Color()}, HexColor{0x112233});
    // The manager's mode alone decides this, even though the form's own colours are in use.
    EXPECT_EQ(HintWindowClass(), THintWindowClass::Of<FXDarkTooltip>(Theme.ToolTip));
}

TEST_F(FluentForm, PassesUpdatesToThemeAwareChildrenWithDrawingSuspended)
{
    FXForm form(Theme, nullptr);
    auto *child = new ThemedChild(&form);
    // A child that is not an FXControl, which the update has to pass over.
    new QWidget(&form);
    form.UpdateTheme(true);
    form.UpdateTheme(false);
    // Two updates but one entry: the call with false must not reach the children, and the one with
    // true passes that value on.
    EXPECT_EQ(child->updates, std::vector<bool>{true});
    EXPECT_FALSE(child->windowDrawing);
    EXPECT_TRUE(form.updatesEnabled());
}

TEST(FluentSmoke, OverlayGeometryFollowsTheBorderStyle)
{
    using S = TFormBorderStyle;
    const TRect form{100, 50, 500, 350}; // 400 x 300
    // The expected bounds move the left, right and bottom edges in by half of bwd and leave the
    // top alone. For a sizeable form, (400 - 384) / 2 = 8, so 4 a side: 104, 496, 346. A single
    // border first takes off 4, which leaves 2 a side. Halves round to even: 5 wider gives 2.5, so
    // 2, and 7 wider gives 3.5, so 4. Where bwd is 0, the bounds are the form's and DialogBorder
    // is false.
    const struct
    {
        const char *name;
        int clientWidth;
        S style;
        TRect bounds;
        bool dialog;
    } cases[] = {
        {"no border: exactly the form", 400, S::bsNone, form, false},
        {"single, 16 wider than its client: bwd 8 - 4", 384, S::bsSingle, {102, 50, 498, 348}, true},
        {"sizeable, 16 wider: bwd 8", 384, S::bsSizeable, {104, 50, 496, 346}, true},
        {"sizeable tool window, 5 wider: bwd 2", 395, S::bsSizeToolWin, {101, 50, 499, 349}, true},
        {"sizeable, 7 wider: bwd 4", 393, S::bsSizeable, {102, 50, 498, 348}, true},
        {"dialog: bwd 0", 384, S::bsDialog, form, false},
        {"tool window: bwd 0", 384, S::bsToolWindow, form, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FXForm::SmokePlacement place = FXForm::PlaceSmoke(form, c.clientWidth, c.style);
        EXPECT_EQ(place.Bounds, c.bounds);
        EXPECT_EQ(place.DialogBorder, c.dialog);
    }
}

TEST_F(FluentForm, SmokeCoversTheFormAndRefusesToCloseWhileOn)
{
    FXForm form(Theme, nullptr);
    // Without a border nothing is taken off, so the overlay must match the form's frame exactly.
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.setGeometry(120, 80, 400, 300);
    form.show();
    TForm &smoke = form.SmokeOverlay();
    form.SetSmokeEffect(true);
    EXPECT_TRUE(smoke.isVisible());
    EXPECT_EQ(smoke.AlphaBlendValue(), 150);
    EXPECT_EQ(smoke.frameGeometry(), form.frameGeometry());
    EXPECT_EQ(smoke.BorderStyle(), TFormBorderStyle::bsSingle);

    // Refused only while the effect is on; the same call succeeds at the end of the test.
    EXPECT_FALSE(smoke.close());
    EXPECT_TRUE(smoke.isVisible());

    QApplication::setActiveWindow(&form);
    // Focus moves through events, so the loop has to run before the overlay can be active.
    EXPECT_TRUE(waitUntil([&] { return smoke.isActiveWindow(); }))
        << "activating the form focuses the overlay";

    form.SetSmokeEffect(false);
    ASSERT_TRUE(InstantPauses::Drain());
    EXPECT_FALSE(smoke.isVisible());
    EXPECT_EQ(smoke.AlphaBlendValue(), 0);
    EXPECT_TRUE(smoke.close());
}

TEST_F(FluentForm, SmokeOffWhenNeverOnFadesTheHiddenOverlay)
{
    FXForm form(Theme, nullptr);
    TForm &smoke = form.SmokeOverlay();
    form.SetSmokeEffect(false);
    ASSERT_TRUE(InstantPauses::Drain());
    // The overlay starts at 150, so reaching 0 shows that the fade ran although the overlay was
    // never visible.
    EXPECT_EQ(smoke.AlphaBlendValue(), 0);
    EXPECT_FALSE(smoke.isVisible());
}

// A form closed and destroyed while its blend and its fade still deliver: the remaining steps
// find their guard empty (under the sanitizers a touched form would be reported).
TEST_F(FluentForm, DestroyedFormIsNotTouchedByItsRunningAnimations)
{
    // On the heap, so that it can be deleted midway. There is no Drain() before the delete, which
    // leaves the steps of the blend and of the fade pending.
    auto *form = new FXForm(Theme, nullptr);
    form->show();
    form->SetSmokeEffect(true);
    setDark(true);
    form->SetSmokeEffect(false);
    delete form;
    EXPECT_TRUE(InstantPauses::Drain()) << "the fade and the blend run out";
}

TEST_F(FluentForm, MicaIsAlpha251AndFullScreenIsIgnored)
{
    FXForm form(Theme, nullptr);
    form.SetMicaEffect(false);
    EXPECT_FALSE(form.AlphaBlend());
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
    form.SetMicaEffect(true);
    // 251 / 255 is about 0.984. One step of alpha is about 0.004, so the tolerance would not let
    // 250 or 252 pass.
    EXPECT_NEAR(form.windowOpacity(), 251 / 255.0, 1e-3);
    form.SetFullScreen(true);
    EXPECT_FALSE(form.FullScreen());
}
