#pragma once

#include "platform/system/Colors.h"

#include <functional>

class QObject;

// A theme-aware object. Fluent forms implement it; the theme manager finds them among the
// application's top-level widgets.
class FXControl
{
public:
    virtual ~FXControl() = default;
    // Whether the object has children that are to be updated with it.
    virtual bool IsContainer() = 0;
    // Applies the current theme, and to the children too when UpdateChildren is true.
    virtual void UpdateTheme(bool UpdateChildren) = 0;
};

enum class FXThemeType
{
    fttRedraw,
    fttColorization,
    fttAppTheme,
};

enum class FXDarkSetting
{
    fdsAuto, // follow the system's app theme
    fdsForceDark,
    fdsForceLight,
};

enum class FXColorType
{
    fctForeground,
    fctAccent,
    fctBackGround,
    fctContent,
};

// Raised by a form when it applies the theme: the form, why, whether the theme is dark, and the
// theme's accent colour.
using FXThemeChange =
    std::function<void(QObject *Sender, FXThemeType ThemeChange, bool DarkTheme, TColor Accent)>;
