#include "app/AppEnvironment.h"
#include "animation/IntAni.h"
#include "platform/window/HintWindow.h"
#include "theme/ThemeManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

class OwnHint : public THintWindow
{
    using THintWindow::THintWindow;
};

// Ending the environment while a run waits for its next delivery releases the run at once: the
// callback is not called again, nothing waits forever, and the run that would have freed itself
// through the event loop is freed (the sanitizers see any leak). A new environment starts afresh.
TEST(AppEnvironment, EndsARunMidDeliveryAndEveryServiceItStarted)
{
    std::optional<AppEnvironment> environment(std::in_place);
    environment->Theme().SetDarkMode(FXDarkSetting::fdsForceDark);
    SetHintWindowClass(THintWindowClass::Of<OwnHint>());
    environment->Theme().Accents().GetAccentColor(CAccentColor::acAccent);

    // The worker's pauses take no time; the first pause after a step says the worker is on its way
    // to its next hand-off.
    QSemaphore pastFirstStep;
    WorkerThread::SetPauseObserver([&pastFirstStep](unsigned long ms) {
        if (ms > 0)
            pastFirstStep.release();
    });
    QEventLoop loop;
    int steps = 0;
    bool done = false;
    auto *run = new TIntAni(
        true, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 1000,
        [&](std::int32_t) {
            ++steps;
            loop.quit();
        },
        [&done] { done = true; });
    run->SetDuration(2500);
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    run->start();
    ASSERT_EQ(loop.exec(), 0);
    pastFirstStep.acquire();

    environment.reset();
    WorkerThread::SetPauseObserver({});
    QCoreApplication::processEvents();

    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(done);
    EXPECT_EQ(WorkerThread::Count(), 0);
    EXPECT_EQ(HintWindowClass(), THintWindowClass::Of<THintWindow>());
    environment.emplace();
    EXPECT_FALSE(environment->Theme().Accents().LastCheck().has_value());
    EXPECT_EQ(environment->Theme().DarkThemeMode(), FXDarkSetting::fdsAuto);
}

} // namespace
