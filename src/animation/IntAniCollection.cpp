/*
 * Easing curves that turn the elapsed fraction P of a run into the fraction of the change made so
 * far; TIntAni picks one from its table and multiplies the result by its delta. They keep no
 * state. Arithmetic is done in double and narrowed to float at chosen points, so moving or
 * dropping a narrowing can change the last bits of a result. The InOut curves with two halves give
 * P = 0.5 to the second half.
 */
#include "animation/IntAniCollection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The back overshoot is held in single precision; S + 1 and S2 + 1 are formed from the held values.
constexpr float BackS = 1.70158f;
// Multiplied in double and narrowed once; the assertion pins the exact float that results.
constexpr float BackS2 = static_cast<float>(double(BackS) * 1.525);
static_assert(BackS2 == 2.59490966796875f);

constexpr double BounceFactor = 7.5625;
constexpr double Split = 0.5;

float single(double x)
{
    return static_cast<float>(x);
}

// A power term of the polynomial families, rounded as it is formed.
double power(float x, int n)
{
    return single(std::pow(double(x), n));
}

// The four parabolic arcs of the bounce; a P equal to a breakpoint belongs to the later arc.
double bounceArcs(float P)
{
    // Neighbouring arcs meet at 1: at P = 1/2.75 the first gives 7.5625 / 2.75² = 1, and the
    // second gives 0.25 + 0.75.
    if (P < 1 / 2.75)
        return BounceFactor * double(P) * double(P);
    const auto arc = [](float P, double centre, double floor) {
        const double x = single(P - centre);
        return BounceFactor * x * x + floor;
    };
    if (P < 2 / 2.75)
        return arc(P, 1.5 / 2.75, 0.75);
    if (P < 2.5 / 2.75)
        return arc(P, 2.25 / 2.75, 0.9375);
    return arc(P, 2.625 / 2.75, 0.984375);
}

double circleRoot(double x)
{
    // P can pass 1 because TIntAni rounds its step time: 420 ms in 25 steps makes 17 ms each, so
    // the last P is 425/420, about 1.012. The clamp then yields 0 where the root of a negative
    // number would be NaN.
    return std::sqrt(std::max(0.0, 1 - x * x));
}

} // namespace

float TIntAniCollection::Linear(float P)
{
    return P;
}

float TIntAniCollection::Quadratic_In(float P)
{
    return single(power(P, 2));
}
float TIntAniCollection::Quadratic_Out(float P)
{
    return single(1 - power(single(1 - P), 2));
}
float TIntAniCollection::Quadratic_InOut(float P)
{
    if (P < Split)
        return single(2 * power(P, 2));
    // P - 1 is negative here, but an even power drops the sign, hence the subtraction: P = 0.75
    // gives 1 - 2 x 0.0625 = 0.875.
    return single(1 - 2 * power(single(P - 1), 2));
}

float TIntAniCollection::Cubic_In(float P)
{
    return single(power(P, 3));
}
float TIntAniCollection::Cubic_Out(float P)
{
    return single(1 - power(single(1 - P), 3));
}
float TIntAniCollection::Cubic_InOut(float P)
{
    if (P < Split)
        return single(4 * power(P, 3));
    // An odd power keeps the sign of P - 1, so the term is added: P = 0.75 gives 4 x -0.015625 + 1
    // = 0.9375.
    return single(4 * power(single(P - 1), 3) + 1);
}

float TIntAniCollection::Quartic_In(float P)
{
    return single(power(P, 4));
}
float TIntAniCollection::Quartic_Out(float P)
{
    return single(1 - power(single(1 - P), 4));
}
float TIntAniCollection::Quartic_InOut(float P)
{
    if (P < Split)
        return single(8 * power(P, 4));
    return single(1 - 8 * power(single(P - 1), 4));
}

float TIntAniCollection::Quintic_In(float P)
{
    return single(power(P, 5));
}
float TIntAniCollection::Quintic_Out(float P)
{
    return single(1 - power(single(1 - P), 5));
}
float TIntAniCollection::Quintic_InOut(float P)
{
    if (P < Split)
        return single(16 * power(P, 5));
    return single(16 * power(single(P - 1), 5) + 1);
}

float TIntAniCollection::Back_In(float P)
{
    const double p = P;
    // Goes below 0 before rising, so the animated value first moves backwards: P = 0.5 gives about
    // -0.088.
    return single(p * p * ((double(BackS) + 1) * p - BackS));
}
float TIntAniCollection::Back_Out(float P)
{
    const double q = single(P - 1.0);
    // The mirror image of Back_In, with q running from -1 to 0; it passes 1 before settling, about
    // 1.088 at P = 0.5.
    return single(q * q * ((double(BackS) + 1) * q + BackS) + 1);
}
float TIntAniCollection::Back_InOut(float P)
{
    const float Q = single(2.0 * P);
    if (P < Split) {
        const double q = Q;
        return single(0.5 * q * q * ((double(BackS2) + 1) * q - BackS2));
    }
    const double r = single(Q - 2.0);
    return single(0.5 * r * r * ((double(BackS2) + 1) * r + BackS2) + 1);
}

float TIntAniCollection::Bounce_Out(float P)
{
    return single(bounceArcs(P));
}
float TIntAniCollection::Bounce_In(float P)
{
    // Bounce_Out run backwards, using its result already narrowed to float.
    return single(1 - double(Bounce_Out(single(1 - double(P)))));
}
float TIntAniCollection::Bounce_InOut(float P)
{
    if (P < Split)
        return single(0.5 * (1 - double(Bounce_Out(single(1 - double(single(2.0 * P)))))));
    // Calls bounceArcs directly, so this half is narrowed only once, at the end. P = 0.75 becomes
    // 0.5, whose arc value 0.765625 gives about 0.883.
    return single(0.5 * (1 + bounceArcs(single(2.0 * P - 1))));
}

float TIntAniCollection::Expo_In(float P)
{
    // Starts at 2^-10, about 0.00098, rather than at 0; Expo_Out correspondingly gives about
    // 0.99902 at P = 1.
    return single(std::exp2(10 * (double(P) - 1)));
}
float TIntAniCollection::Expo_Out(float P)
{
    return single(1 - std::exp2(-10 * double(P)));
}
float TIntAniCollection::Expo_InOut(float P)
{
    const double Q = single(2.0 * P);
    if (P < Split)
        return single(0.5 * std::exp2(10 * (Q - 1)));
    return single(0.5 * (2 - std::exp2(-10 * (Q - 1))));
}

float TIntAniCollection::Sine_In(float P)
{
    return single(1 - std::cos(std::numbers::pi * P / 2));
}
float TIntAniCollection::Sine_Out(float P)
{
    return single(std::sin(std::numbers::pi * P / 2));
}
float TIntAniCollection::Sine_InOut(float P)
{
    // Half a cosine wave is already symmetric about P = 0.5, so no split is needed.
    return single(0.5 * (1 - std::cos(std::numbers::pi * P)));
}

float TIntAniCollection::Circle_In(float P)
{
    return single(1 - circleRoot(P));
}
float TIntAniCollection::Circle_Out(float P)
{
    return single(circleRoot(single(P - 1.0)));
}
float TIntAniCollection::Circle_InOut(float P)
{
    const float Q = single(2.0 * P);
    if (P < Split)
        return single(0.5 * (1 - circleRoot(Q)));
    // Q - 2 runs from -1 to 0, tracing the second quarter circle: P = 0.75 gives 0.5 x (0.866 +
    // 1), about 0.933.
    return single(0.5 * (circleRoot(single(Q - 2.0)) + 1));
}
