/*
 * Checks how a TIntAni run turns start, delta, duration, step count and curve into delivered
 * values, and how it ends: normally, by freeing itself, by a throw, by deletion or with the
 * program. A test starts the run and spins an event loop until a signal arrives, because the
 * callbacks are delivered on the user-interface thread; Recorder notes the values, the done calls
 * and the thread. The fixture's pauses are recorded instead of waited for, so timing is compared
 * as a list of numbers and not by the clock.
 */
#include "animation/IntAni.h"
#include "animation/IntAniCollection.h"
#include "support/InstantPauses.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QVariant>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using Values = std::vector<std::int32_t>;
using C = TIntAniCollection;

// Records what a run delivers, and whether every callback came on the user-interface thread.
struct Recorder
{
    Values values;
    std::vector<std::size_t> doneAfter; // number of values delivered when each done callback ran
    bool offUiThread = false;

    // Sticky: one callback on another thread keeps the flag set, whatever the later ones do.
    void checkThread() { offUiThread |= QThread::currentThread() != qApp->thread(); }
    TAniSyncProc sync()
    {
        // The callback keeps a pointer to this recorder, so the recorder has to outlive the run.
        // The tests declare it before the animation for that reason.
        return [this](std::int32_t value) {
            checkThread();
            values.push_back(value);
        };
    }
    TAniDoneProc done()
    {
        return [this] {
            checkThread();
            doneAfter.push_back(values.size());
        };
    }
};

// Starts the run and keeps the event loop going until the animation emits signal; false after 10 s,
// which only a hung run takes.
template <typename Signal> bool startAndWait(TIntAni &ani, Signal signal)
{
    QEventLoop loop;
    // finished is emitted on the worker thread, so quit is queued to the loop and still takes
    // effect when a short run ends before exec begins.
    QObject::connect(&ani, signal, &loop, &QEventLoop::quit);
    // Exit code 1 tells the timeout from quit, which gives 0. With the loop as context the timer
    // does nothing once the loop is gone.
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    ani.start();
    return loop.exec() == 0;
}

bool runToEnd(TIntAni &ani)
{
    return startAndWait(ani, &QThread::finished);
}

Values upTo(std::int32_t first, std::int32_t last, std::int32_t by)
{
    Values values;
    // The sign of by chooses the direction: upTo(144, 0, -6) gives 144, 138 and so on to 0, which
    // is 25 values. by must not be 0, as v would then never move.
    for (std::int32_t v = first; by > 0 ? v <= last : v >= last; v += by)
        values.push_back(v);
    return values;
}

// Every run takes no wall-clock time: pauses return at once and are recorded.
class IntAni : public testing::Test
{
protected:
    InstantPauses pauses;
};

using Pauses = std::vector<unsigned long>;

} // namespace

TEST_F(IntAni, ConstructorSetsDefaultsAndSelectsTheCurve)
{
    Recorder recorder;
    TIntAni ani(false, TAniKind::akOut, TAniFunctionKind::afkCubic, 7, -3, recorder.sync(), recorder.done());
    EXPECT_EQ(ani.Step(), 25);
    EXPECT_EQ(ani.Duration(), 400u);
    EXPECT_EQ(ani.DelayStartTime(), 0u);
    EXPECT_EQ(ani.CurrentValue, 0);
    EXPECT_EQ(ani.StartValue(), 7);
    EXPECT_EQ(ani.DeltaValue(), -3);
    EXPECT_EQ(ani.AniKind(), TAniKind::akOut);
    EXPECT_EQ(ani.AniFunctionKind(), TAniFunctionKind::afkCubic);
    // target gives null when the function holds another type of callable, so this assertion
    // protects the dereference below.
    ASSERT_NE(ani.AniFunction().target<float (*)(float)>(), nullptr);
    EXPECT_EQ(*ani.AniFunction().target<float (*)(float)>(), &C::Cubic_Out);
    // A run started by mistake would have its callbacks queued to this thread; handling events
    // here lets them show up before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ani.isRunning());
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_TRUE(recorder.doneAfter.empty());
}

TEST_F(IntAni, UpdateFunctionSelectsByKindAndFamily)
{
    using Curve = float (*)(float);
    // Rows follow the numeric order of TAniFunctionKind and columns that of TAniKind, because the
    // loops cast their indices to the enumerations. Reordering either enumeration breaks the
    // match.
    const Curve expected[][3] = {
        {C::Linear, C::Linear, C::Linear},
        {C::Quadratic_In, C::Quadratic_Out, C::Quadratic_InOut},
        {C::Cubic_In, C::Cubic_Out, C::Cubic_InOut},
        {C::Quartic_In, C::Quartic_Out, C::Quartic_InOut},
        {C::Quintic_In, C::Quintic_Out, C::Quintic_InOut},
        {C::Back_In, C::Back_Out, C::Back_InOut},
        {C::Bounce_In, C::Bounce_Out, C::Bounce_InOut},
        {C::Expo_In, C::Expo_Out, C::Expo_InOut},
        {C::Sine_In, C::Sine_Out, C::Sine_InOut},
        {C::Circle_In, C::Circle_Out, C::Circle_InOut},
    };
    TIntAni ani(false, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 1, nullptr, nullptr);
    for (int family = 0; family < 10; ++family)
        for (int kind = 0; kind < 3; ++kind) {
            ani.SetAniKind(static_cast<TAniKind>(kind));
            ani.SetAniFunctionKind(static_cast<TAniFunctionKind>(family));
            ASSERT_TRUE(ani.UpdateFunction());
            EXPECT_EQ(*ani.AniFunction().target<Curve>(), expected[family][kind])
                << "family " << family << ", kind " << kind;
        }

    // Kinds outside their enumerations keep the curve selected before.
    ani.SetAniKind(static_cast<TAniKind>(3));
    EXPECT_FALSE(ani.UpdateFunction());
    ani.SetAniKind(TAniKind::akIn);
    ani.SetAniFunctionKind(static_cast<TAniFunctionKind>(10));
    EXPECT_FALSE(ani.UpdateFunction());
    // The last valid pass of the loops was family 9 with kind 2, so that curve must have survived
    // both refusals.
    EXPECT_EQ(*ani.AniFunction().target<Curve>(), &C::Circle_InOut);
}

namespace {

struct RunCase
{
    const char *name;
    std::int32_t start;
    std::int32_t delta;
    // Empty keeps the constructor's default of 400 ms; an empty step likewise keeps 25.
    std::optional<std::uint32_t> duration;
    std::optional<std::uint8_t> step;
    unsigned long stepPause; // the pause after each step; 0 when the run has no steps
    Values expected;         // the deliveries; the done callback must follow the last one
};

// A run with steps delivers its last value once more at the end. values must not be empty, since
// back() needs an element.
Values withRepeatedLast(Values values)
{
    values.push_back(values.back());
    return values;
}

// 0 to 100 over 80 ms: steps of 3 ms. P = 0.375 gives 37.5, which becomes 38; P = 0.525 in single
// precision lies just below 0.525 and gives 52.
const Values ThemeBlend = {4,  8,  11, 15, 19, 22, 26, 30, 34, 38, 41, 45, 49,
                           52, 56, 60, 64, 68, 71, 75, 79, 82, 86, 90, 94, 94};

} // namespace

TEST_F(IntAni, LinearRunsDeliverEveryStepTheLastAgainThenDone)
{
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    // The pause is duration / steps, rounded with halves to even, and each step advances P by
    // pause / duration. 100 ms over 25 steps gives 4 ms and P = 0.04, so the fade starts with 150
    // - 150 x 0.04 = 144. 80 ms gives 3.2, rounded to 3 ms, so the blend stops at P = 25 x 3 / 80
    // = 0.9375 and 94 instead of 100.
    const RunCase cases[] = {
        {"smoke fade: 150 to 0 over 100 ms", 150, -150, 100, {}, 4, withRepeatedLast(upTo(144, 0, -6))},
        {"theme blend: 0 to 100 over 80 ms ends at P = 0.9375", 0, 100, 80, {}, 3, ThemeBlend},
        {"defaults: 400 ms, 25 steps", 0, 100, {}, {}, 16, withRepeatedLast(upTo(4, 100, 4))},
        {"one step", 0, 100, 40, 1, 40, {100, 100}},
        {"halves round to the even neighbour", 0, 10, 8, 4, 2, {2, 5, 8, 10, 10}},
        {"110 ms over 20 steps rounds 5.5 up and overshoots", 0, 100, 110, 20, 6,
         withRepeatedLast({5, 11, 16, 22, 27, 33, 38, 44, 49, 55, 60, 65, 71, 76, 82, 87, 93, 98, 104, 109})},
        {"90 ms over 20 steps rounds 4.5 down", 0, 100, 90, 20, 4,
         withRepeatedLast({4, 9, 13, 18, 22, 27, 31, 36, 40, 44, 49, 53, 58, 62, 67, 71, 76, 80, 84, 89})},
        // 0.4f x 1090519045 is 436207624.5 plus 2^-25: a double product rounds to the tie and then down.
        {"the product is rounded as formed exactly",
         0,
         1090519045,
         5,
         2,
         2,
         {436207625, 872415249, 872415249}},
        {"the sum saturates", max - 100, 150, 4, 2, 2, {max - 25, max, max}},
        {"no steps: the end value once", 5, 100, 40, 0, 0, {105}},
        {"no duration: the end value once", 5, -100, 0, 25, 0, {-95}},
    };
    for (const RunCase &c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        TIntAni ani(false, TAniKind::akIn, TAniFunctionKind::afkLinear, c.start, c.delta, recorder.sync(),
                    recorder.done());
        if (c.duration)
            ani.SetDuration(*c.duration);
        if (c.step)
            ani.SetStep(*c.step);
        ASSERT_TRUE(runToEnd(ani));
        EXPECT_EQ(recorder.values, c.expected);
        // A single entry equal to the number of deliveries proves two things: done ran once, and
        // it ran after the last value.
        EXPECT_EQ(recorder.doneAfter, std::vector<std::size_t>{c.expected.size()});
        EXPECT_FALSE(recorder.offUiThread);
        EXPECT_EQ(ani.CurrentValue, c.expected.back());
        // The start delay (0), then one pause after each step.
        Pauses expectedPauses{0};
        // Both lists have the same length: expected holds one value per step plus the repeated
        // last, and the pauses are the start delay plus one per step. 25 steps give 26 entries.
        // resize keeps the leading 0 and fills in the rest.
        if (c.stepPause > 0)
            expectedPauses.resize(c.expected.size(), c.stepPause);
        EXPECT_EQ(pauses.Taken(), expectedPauses);
        // The fixture lives for the whole test, so without this the next case would also see the
        // pauses of this one.
        pauses.Clear();
    }
}

TEST_F(IntAni, KindsChangedBeforeStartChooseTheCurveOfTheRun)
{
    Recorder recorder;
    TIntAni ani(false, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 1000, recorder.sync(),
                recorder.done());
    // UpdateFunction is not called here: the run itself has to pick the curve for the changed
    // kinds, although the constructor had chosen Linear.
    ani.SetAniFunctionKind(TAniFunctionKind::afkQuadratic);
    ani.SetAniKind(TAniKind::akOut);
    // 8 ms over 4 steps is a 2 ms pause, so P moves by 0.25. The first value is 1000 x (1 -
    // 0.75^2) = 437.5, which rounds to the even 438.
    ani.SetStep(4);
    ani.SetDuration(8);
    ASSERT_TRUE(runToEnd(ani));
    // 1 - (1 - P)^2 at P = 0.25, 0.5, 0.75, 1.
    EXPECT_EQ(recorder.values, (Values{438, 750, 938, 1000, 1000}));
}

TEST_F(IntAni, KindsOutsideTheirEnumerationsRunNothing)
{
    Recorder recorder;
    TIntAni ani(false, TAniKind::akIn, static_cast<TAniFunctionKind>(42), 0, 100, recorder.sync(),
                recorder.done());
    ani.SetDuration(10);
    // The thread still starts and finishes; what must be missing is each delivery and the done
    // call.
    ASSERT_TRUE(runToEnd(ani));
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_TRUE(recorder.doneAfter.empty());
}

TEST_F(IntAni, FirstDeliveryWaitsForTheStartDelay)
{
    // Each delivery stores a copy of the pauses taken so far. The first has seen the 60 ms delay
    // alone, and the last, which repeats the end value, has seen both 5 ms steps as well.
    std::vector<Pauses> pausedBeforeDelivery;
    TIntAni ani(
        false, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 1,
        [&](std::int32_t) { pausedBeforeDelivery.push_back(pauses.Taken()); }, nullptr);
    ani.SetDelayStartTime(60);
    ani.SetStep(2);
    ani.SetDuration(10);
    ASSERT_TRUE(runToEnd(ani));
    EXPECT_EQ(pausedBeforeDelivery, (std::vector<Pauses>{{60}, {60, 5}, {60, 5, 5}}));
}

TEST_F(IntAni, FreeOnFinishDestroysTheObjectAfterItsDoneCallback)
{
    Recorder recorder;
    // Allocated with new because the first argument makes the object delete itself; an automatic
    // object would be destroyed twice.
    auto *ani = new TIntAni(true, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 10, recorder.sync(),
                            recorder.done());
    ani->SetStep(2);
    ani->SetDuration(4);
    const QPointer<TIntAni> guard(ani);
    // Waits for destroyed instead of finished. From here on ani dangles, so the checks use the
    // guard and the recorder.
    ASSERT_TRUE(startAndWait(*ani, &QObject::destroyed));
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(recorder.values, (Values{5, 10, 10}));
    EXPECT_EQ(recorder.doneAfter, std::vector<std::size_t>{3});
}

// The way callers animate an object that may go away: capture a QPointer and test it. Here the
// target is deleted between two deliveries; later steps and the done callback leave it alone.
TEST_F(IntAni, CallbacksGuardingTheirTargetSurviveItsDestruction)
{
    auto *target = new QObject;
    const QPointer<QObject> guard(target);
    int applied = 0;
    bool doneTouched = false;
    auto *ani = new TIntAni(
        true, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 100,
        [guard, &applied](std::int32_t value) {
            if (!guard)
                return;
            guard->setProperty("value", value);
            // The deletion is put off to the event loop, so it happens after this callback has
            // returned and before the next delivery. Of the 11 deliveries, three reach the target
            // and the others stop at the null guard.
            if (++applied == 3)
                QTimer::singleShot(0, guard.data(), [guard] { delete guard.data(); });
        },
        [guard, &doneTouched] {
            if (guard)
                doneTouched = true;
        });
    ani->SetStep(10);
    ani->SetDuration(20);
    ASSERT_TRUE(startAndWait(*ani, &QObject::destroyed));
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(applied, 3);
    EXPECT_FALSE(doneTouched);
}

TEST_F(IntAni, ThrowingCallbackEndsTheRunAndTheProgramGoesOn)
{
    Recorder recorder;
    auto record = recorder.sync();
    auto *ani = new TIntAni(
        true, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 100,
        [&](std::int32_t value) {
            // The value is recorded before the throw, so 40 is in the list although its callback
            // failed. The run still has to reach destroyed, which shows that the exception did not
            // keep the object from freeing itself.
            record(value);
            if (recorder.values.size() == 2)
                throw std::runtime_error("target gone");
        },
        recorder.done());
    ani->SetStep(5);
    ani->SetDuration(10);
    ASSERT_TRUE(startAndWait(*ani, &QObject::destroyed));
    EXPECT_EQ(recorder.values, (Values{20, 40}));
    EXPECT_TRUE(recorder.doneAfter.empty());
}

// An owner may destroy a run that does not free itself at any time, even from its own callback:
// the run ends there, without a hang or any further delivery.
TEST_F(IntAni, DestroyingARunningAnimationEndsItsRun)
{
    Recorder recorder;
    auto record = recorder.sync();
    // Declared before the object is made, so that the lambda can capture the variable by reference
    // and find the finished pointer in it when it runs.
    TIntAni *ani = nullptr;
    ani = new TIntAni(
        false, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 100,
        [&](std::int32_t value) {
            record(value);
            // Destroys the animation from inside its own delivery, while its worker is in the
            // middle of the run. destroyed is emitted during this delete and ends the wait.
            if (recorder.values.size() == 2)
                delete ani;
        },
        recorder.done());
    ani->SetStep(5);
    ani->SetDuration(10);
    ASSERT_TRUE(startAndWait(*ani, &QObject::destroyed));
    // Gives a delivery left in the queue the chance to arrive, which would show as a third value.
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.values, (Values{20, 40}));
    EXPECT_TRUE(recorder.doneAfter.empty());
}

TEST_F(IntAni, RunsInProgressAtOnceStayIndependent)
{
    Recorder fade, blend;
    TIntAni fadeAni(false, TAniKind::akIn, TAniFunctionKind::afkLinear, 150, -150, fade.sync(), fade.done());
    TIntAni blendAni(false, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 100, blend.sync(), blend.done());
    fadeAni.SetDuration(100);
    blendAni.SetDuration(80);

    QEventLoop loop;
    int finished = 0;
    // With the loop as context both handlers run on this thread, one after the other, so the
    // counter needs no lock. The loop ends when the second run has finished.
    for (TIntAni *ani : {&fadeAni, &blendAni})
        QObject::connect(ani, &QThread::finished, &loop, [&] {
            if (++finished == 2)
                loop.quit();
        });
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    fadeAni.start();
    blendAni.start();
    ASSERT_EQ(loop.exec(), 0);
    EXPECT_EQ(fade.values, withRepeatedLast(upTo(144, 0, -6)));
    EXPECT_EQ(blend.values, ThemeBlend);
    EXPECT_EQ(fade.doneAfter, std::vector<std::size_t>{26});
    EXPECT_EQ(blend.doneAfter, std::vector<std::size_t>{26});
}

// A program that quits while a run is delivering ends without a hang, an abort, a leak (under the
// sanitizers) or a callback after its application object is gone.
TEST_F(IntAni, ClosingTheProgramMidRunEndsCleanly)
{
    // The two rounds catch the worker at different places: pausing between steps, and waiting for
    // a hand-off that no event loop takes any more.
    for (const QStringList &arguments : {QStringList{}, QStringList{"--while-handing-off"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess probe;
        probe.start(ANIMATION_SHUTDOWN_PROBE, arguments);
        // A hang of the probe shows here as a failed wait after ten seconds instead of blocking
        // the test program.
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        // 2500 ms over the default 25 steps gives P = 0.04 on the first delivery, and 1000 x 0.04
        // = 40. A second step or the word done would mean that a callback ran after the quit.
        EXPECT_EQ(probe.readAllStandardOutput(), "step 40\n");
    }
}
