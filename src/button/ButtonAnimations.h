#pragma once

#include "button/ButtonEnums.h"

// The press animation and the colour fade between states.
struct CButtonAnimations
{
    bool operator==(const CButtonAnimations &) const = default;

    bool PressAnimation = false;
    bool FadeAnimation = false;
    int PADelay = 0;        // milliseconds before each press step
    int PAShrinkAmount = 0; // number of press steps
    int TimeProg = 0;       // current fade step, 0..FASpeed
    int FASpeed = 0;        // number of fade steps (timer ticks)
    CButtonAnimateEngine PAAnimateEngine = CButtonAnimateEngine::cbneComponent;
};
