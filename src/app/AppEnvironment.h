#pragma once

// The program-wide services of the window's program, from the application object's start to its
// end: made right after the application object and destroyed before it, while the services can
// still stop their timers and let go of their bus objects.
//
// The end goes in one order: the animation runs first (they hand work to the user-interface thread
// and must not find anything gone), then the hint machinery (an event filter showing a window),
// the theme manager (its monitor reads the settings), the accent cache, and last the settings
// readers that all of them read through.
class AppEnvironment
{
public:
    // Starts the theme manager, so that the first window is drawn in the system's theme.
    AppEnvironment();
    ~AppEnvironment();
    AppEnvironment(const AppEnvironment &) = delete;
    AppEnvironment &operator=(const AppEnvironment &) = delete;
};
