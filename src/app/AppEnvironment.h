#pragma once

#include "platform/system/Registry.h"
#include "theme/ThemeManager.h"

// The program-wide services of the window's program, from the application object's start to its
// end: made right after the application object and destroyed before it, while the services can
// still stop their timers and let go of their bus objects. The window's program hands the theme to
// its window, which hands it on to its controls.
//
// The end: first the animation runs (they hand work to the user-interface thread and must not find
// anything gone) and the hint machinery (an event filter showing windows of a class that reads the
// theme) are ended; then the members go in reverse order, the theme manager (its monitor reads the
// settings) before the settings registry.
class AppEnvironment
{
public:
    // Starts the theme manager, so that the first window is drawn in the system's theme.
    AppEnvironment();
    ~AppEnvironment();
    AppEnvironment(const AppEnvironment &) = delete;
    AppEnvironment &operator=(const AppEnvironment &) = delete;

    FXThemeManager &Theme() { return FTheme; }

private:
    Registry FSettings;
    FXThemeManager FTheme{FSettings};
};
