#include "animation/IntAni.h"
#include "animation/IntAniCollection.h"

#include <cmath>
#include <limits>

namespace {

using Curve = float (*)(float);
using C = TIntAniCollection;

// Rows by TAniFunctionKind, columns by TAniKind.
constexpr Curve Curves[][3] = {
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

// b + curve x c with the product rounded as if formed exactly (ties to even), which a double alone
// cannot hold for a 32-bit delta: the error term from fma decides the ties that rounding made.
// The sum saturates instead of overflowing.
std::int32_t aniValue(std::int32_t b, float curve, std::int32_t c)
{
    const double product = double(curve) * c;
    const double error = std::fma(double(curve), double(c), -product);
    double rounded = std::nearbyint(product);
    if (product - rounded == 0.5 && error > 0)
        rounded += 1;
    else if (product - rounded == -0.5 && error < 0)
        rounded -= 1;
    using Limits = std::numeric_limits<std::int32_t>;
    const double sum = b + rounded;
    if (!(sum > Limits::min()))
        return Limits::min();
    if (!(sum < Limits::max()))
        return Limits::max();
    return static_cast<std::int32_t>(sum);
}

} // namespace

TIntAni::TIntAni(bool FreeOnFinish, TAniKind aAniKind, TAniFunctionKind aAniFunctionKind,
                 std::int32_t aStartValue, std::int32_t aDeltaValue, TAniSyncProc aSyncProc,
                 TAniDoneProc aDoneProc)
    : WorkerThread(FreeOnFinish), CurrentValue(0), FStep(25), FOnSync(std::move(aSyncProc)),
      FOnDone(std::move(aDoneProc)), FAniKind(aAniKind), FAniFunctionKind(aAniFunctionKind),
      FDelayStartTime(0), FDuration(400), FStartValue(aStartValue), FDeltaValue(aDeltaValue)
{
    UpdateFunction();
}

bool TIntAni::UpdateFunction()
{
    const auto kind = static_cast<std::size_t>(FAniKind);
    const auto family = static_cast<std::size_t>(FAniFunctionKind);
    if (kind >= std::size(Curves[0]) || family >= std::size(Curves))
        return false;
    FAniFunction = Curves[family][kind];
    return true;
}

void TIntAni::run()
{
    if (!UpdateFunction())
        return;
    const std::uint32_t d = FDuration;
    const std::int32_t b = FStartValue;
    const std::int32_t c = FDeltaValue;
    if (!pause(FDelayStartTime))
        return;

    const auto update = [this] { UpdateControl(); };
    const std::uint8_t steps = FStep;
    if (steps == 0 || d == 0) {
        // Nothing to divide the run into: go straight to the end.
        CurrentValue = aniValue(b, 1, c);
        if (synchronize(update))
            synchronize([this] { DoneControl(); });
        return;
    }

    const auto timePerStep = static_cast<std::uint32_t>(std::nearbyint(double(d) / steps));
    for (std::uint32_t i = 1; i <= steps; ++i) {
        const std::uint64_t t = std::uint64_t(i) * timePerStep;
        const auto P = static_cast<float>(double(t) / d);
        CurrentValue = aniValue(b, FAniFunction(P), c);
        if (!synchronize(update) || !pause(timePerStep))
            return;
    }
    if (synchronize(update))
        synchronize([this] { DoneControl(); });
}

// Both hand-offs call a copy of the callback, so a callback may destroy this object (one that does
// not free itself) without the call losing its closure.
void TIntAni::UpdateControl()
{
    if (const TAniSyncProc sync = FOnSync)
        sync(CurrentValue);
}

void TIntAni::DoneControl()
{
    if (const TAniDoneProc done = FOnDone)
        done();
}
