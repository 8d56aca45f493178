#pragma once

// Easing curves: each maps the linear progress P of an animation (0 at its start, 1 at its end) to
// an eased progress. _In starts slowly, _Out ends slowly, _InOut runs the in-curve over the first
// half and the out-curve over the second, taking the second formula from P = 0.5 on.
//
// Arithmetic is in double precision, but shifted arguments (1 - P, 2P, 2P - 1, ...), the power terms
// of the polynomial families and a Bounce_Out value used by another curve are rounded to single
// precision where they are formed, so that results are reproducible to the bit.
//
// All curves give 0 at P = 0 and 1 at P = 1 except the exponential ones, which stop short by 2^-10
// (Expo_In at 0, Expo_Out at 1) or 2^-11 (Expo_InOut at both ends). The back curves overshoot
// [0, 1]. Outside [0, 1] the formulas are evaluated as written, except that the circle curves take a
// negative radicand as 0, keeping the value they had where it reached 0, instead of giving NaN.
class TIntAniCollection
{
public:
    TIntAniCollection() = delete;

    static float Linear(float P);

    static float Quadratic_In(float P);
    static float Quadratic_Out(float P);
    static float Quadratic_InOut(float P);

    static float Cubic_In(float P);
    static float Cubic_Out(float P);
    static float Cubic_InOut(float P);

    static float Quartic_In(float P);
    static float Quartic_Out(float P);
    static float Quartic_InOut(float P);

    static float Quintic_In(float P);
    static float Quintic_Out(float P);
    static float Quintic_InOut(float P);

    static float Back_In(float P);
    static float Back_Out(float P);
    static float Back_InOut(float P);

    static float Bounce_In(float P);
    static float Bounce_Out(float P);
    static float Bounce_InOut(float P);

    static float Expo_In(float P);
    static float Expo_Out(float P);
    static float Expo_InOut(float P);

    static float Sine_In(float P);
    static float Sine_Out(float P);
    static float Sine_InOut(float P);

    static float Circle_In(float P);
    static float Circle_Out(float P);
    static float Circle_InOut(float P);
};
