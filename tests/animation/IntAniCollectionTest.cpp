/*
 * Checks the easing curves, which map an animation's progress P to a fraction of its change,
 * against tabulated values and at their awkward points. One table feeds the first two tests: the
 * comparison at five points and the check that in-out curves join at 0.5. The remaining tests pin
 * what the table's tolerance would hide: ends that are not quite 0 or 1, breakpoints, rounding to
 * single precision and arguments outside 0 to 1.
 */
#include "animation/IntAniCollection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using C = TIntAniCollection;

struct CurveRow
{
    const char *name;
    float (*curve)(float);
    float at[5]; // P = 0, 0.25, 0.5, 0.75, 1
    // Also enrols the row in the split test. Linear is marked too, since it passes through 0.5 at
    // P = 0.5 like the real in-out curves.
    bool inOut;
};

const CurveRow Curves[] = {
    {"Linear", C::Linear, {0, 0.25, 0.5, 0.75, 1}, true},
    {"Quadratic_In", C::Quadratic_In, {0, 0.0625, 0.25, 0.5625, 1}, false},
    {"Quadratic_Out", C::Quadratic_Out, {0, 0.4375, 0.75, 0.9375, 1}, false},
    {"Quadratic_InOut", C::Quadratic_InOut, {0, 0.125, 0.5, 0.875, 1}, true},
    {"Cubic_In", C::Cubic_In, {0, 0.015625, 0.125, 0.421875, 1}, false},
    {"Cubic_Out", C::Cubic_Out, {0, 0.578125, 0.875, 0.984375, 1}, false},
    {"Cubic_InOut", C::Cubic_InOut, {0, 0.0625, 0.5, 0.9375, 1}, true},
    {"Quartic_In", C::Quartic_In, {0, 0.00390625, 0.0625, 0.31640625, 1}, false},
    {"Quartic_Out", C::Quartic_Out, {0, 0.68359375, 0.9375, 0.99609375, 1}, false},
    {"Quartic_InOut", C::Quartic_InOut, {0, 0.03125, 0.5, 0.96875, 1}, true},
    {"Quintic_In", C::Quintic_In, {0, 0.0009765625, 0.03125, 0.2373047, 1}, false},
    {"Quintic_Out", C::Quintic_Out, {0, 0.7626953, 0.96875, 0.9990234, 1}, false},
    {"Quintic_InOut", C::Quintic_InOut, {0, 0.015625, 0.5, 0.984375, 1}, true},
    {"Back_In", C::Back_In, {0, -0.0641366, -0.0876975, 0.1825903, 1}, false},
    {"Back_Out", C::Back_Out, {0, 0.8174097, 1.0876975, 1.0641365, 1}, false},
    {"Back_InOut", C::Back_InOut, {0, -0.0996819, 0.5, 1.0996819, 1}, true},
    {"Bounce_In", C::Bounce_In, {0, 0.02734375, 0.234375, 0.52734375, 1}, false},
    {"Bounce_Out", C::Bounce_Out, {0, 0.47265625, 0.765625, 0.97265625, 1}, false},
    {"Bounce_InOut", C::Bounce_InOut, {0, 0.1171875, 0.5, 0.8828125, 1}, true},
    {"Expo_In", C::Expo_In, {0.0009765625, 0.0055243, 0.03125, 0.1767767, 1}, false},
    {"Expo_Out", C::Expo_Out, {0, 0.8232233, 0.96875, 0.9944757, 0.9990234}, false},
    {"Expo_InOut", C::Expo_InOut, {0.00048828125, 0.015625, 0.5, 0.984375, 0.9995117}, true},
    {"Sine_In", C::Sine_In, {0, 0.0761205, 0.2928932, 0.6173165, 1}, false},
    {"Sine_Out", C::Sine_Out, {0, 0.3826834, 0.7071068, 0.9238795, 1}, false},
    {"Sine_InOut", C::Sine_InOut, {0, 0.1464466, 0.5, 0.8535534, 1}, true},
    {"Circle_In", C::Circle_In, {0, 0.0317542, 0.1339746, 0.3385622, 1}, false},
    {"Circle_Out", C::Circle_Out, {0, 0.6614378, 0.8660254, 0.9682459, 1}, false},
    {"Circle_InOut", C::Circle_InOut, {0, 0.0669873, 0.5, 0.9330127, 1}, true},
};

} // namespace

TEST(IntAniCollection, EveryCurveMatchesTheReferenceTable)
{
    // These points are exact in single precision, so the tolerance has to cover just the curve's
    // own arithmetic and the table's rounded decimals.
    const float points[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const CurveRow &row : Curves)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(row.curve(points[i]), row.at[i], 1e-6) << row.name << " at P = " << points[i];
}

// Every in-out curve takes its second formula at 0.5 and meets its first one there.
TEST(IntAniCollection, InOutCurvesMeetAtTheSplit)
{
    for (const CurveRow &row : Curves) {
        if (!row.inOut)
            continue;
        EXPECT_EQ(row.curve(0.5f), 0.5f) << row.name;
        // The circle is vertical at the split, so one step below it already moves by about 2e-4.
        const float below = std::nextafter(0.5f, 0.0f);
        EXPECT_NEAR(row.curve(below), 0.5f, 1e-3) << row.name;
    }
    // Exact equality is possible because the results are sums of powers of two: 8 x 0.25^4 =
    // 0.03125, and 2^(20 x 0.25 - 10) / 2 = 2^-6 = 0.015625.
    EXPECT_EQ(C::Quartic_InOut(0.25f), 0.03125f);
    EXPECT_EQ(C::Expo_InOut(0.25f), 0.015625f);
    EXPECT_EQ(C::Expo_InOut(0.75f), 0.984375f);
}

TEST(IntAniCollection, ExponentialCurvesStopShortOfTheirEnds)
{
    // The exponent runs from -10 to 0, so the start is 2^-10 rather than 0 and Expo_Out ends at 1
    // - 2^-10. The in-out form halves that gap to 2^-11.
    EXPECT_EQ(C::Expo_In(0), 0.0009765625f);
    EXPECT_EQ(C::Expo_Out(1), 0.9990234375f);
    EXPECT_EQ(C::Expo_InOut(0), 0.00048828125f);
    EXPECT_EQ(C::Expo_InOut(1), 0.99951171875f);
}

TEST(IntAniCollection, BounceTouchesOneAtEveryBreakpointAndNeverExceedsIt)
{
    // The formula changes at these points, so both neighbours are sampled. At P = 1 / 2.75 the
    // first piece gives 7.5625 x P^2 = 1, and the second gives 0.25 + 0.75 = 1.
    for (const double breakpoint : {1 / 2.75, 2 / 2.75, 2.5 / 2.75}) {
        const auto P = static_cast<float>(breakpoint);
        EXPECT_NEAR(C::Bounce_Out(P), 1.0f, 1e-6) << "at " << breakpoint;
        EXPECT_NEAR(C::Bounce_Out(std::nextafter(P, 0.0f)), 1.0f, 1e-6) << "just below " << breakpoint;
    }
    for (int i = 0; i <= 10000; ++i) {
        const float P = i / 10000.0f;
        // Adding 1e-7f to 1 rounds to the next float above 1, about 1.00000012, so a single
        // rounding step of overshoot is allowed.
        EXPECT_LE(C::Bounce_Out(P), 1.0f + 1e-7f) << "at " << P;
    }
}

// The shifted argument is rounded to single precision before the curve uses it: 1 - 1e-9 is 1 in
// single precision, so these curves give exactly 0 where unrounded arithmetic gives a small positive
// value (for the circle about 4.5e-5).
TEST(IntAniCollection, ShiftedArgumentsAreRoundedToSinglePrecision)
{
    const struct
    {
        const char *name;
        float (*curve)(float);
    } shifted[] = {{"Quadratic_Out", C::Quadratic_Out}, {"Cubic_Out", C::Cubic_Out},
                   {"Back_Out", C::Back_Out},           {"Circle_Out", C::Circle_Out},
                   {"Bounce_In", C::Bounce_In},         {"Bounce_InOut", C::Bounce_InOut}};
    for (const auto &row : shifted)
        EXPECT_EQ(row.curve(1e-9f), 0.0f) << row.name;
}

// Beyond the circle's domain the radicand is taken as 0, so an animation's last progress slightly
// above 1 still gives a number.
TEST(IntAniCollection, CircleCurvesStayFiniteOutsideTheirDomain)
{
    // 1 - 1.1^2 is negative and counts as 0, which leaves 1 - 0 = 1. For Circle_InOut(1.6) the
    // shifted argument is 2 x 1.6 - 2 = 1.2, again outside the circle, which leaves (0 + 1) / 2 =
    // 0.5.
    EXPECT_EQ(C::Circle_In(1.1f), 1.0f);
    EXPECT_EQ(C::Circle_Out(2.5f), 0.0f);
    EXPECT_EQ(C::Circle_Out(-0.5f), 0.0f);
    EXPECT_EQ(C::Circle_InOut(1.6f), 0.5f);
    EXPECT_EQ(C::Circle_InOut(-0.6f), 0.5f);
}
