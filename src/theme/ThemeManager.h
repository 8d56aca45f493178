#pragma once

#include "theme/ColorSets.h"
#include "theme/ThemeControl.h"

#include <QTimer>

// The program-wide theme: whether it is dark, its colour sets, and a 100 ms monitor of the
// system's app-theme setting. A switch of the theme is applied to every open theme-aware form,
// once. Lives on the user-interface thread.
class FXThemeManager
{
public:
    // Reads the system's app theme and accent and starts the monitor; tells no form anything.
    FXThemeManager();
    FXThemeManager(const FXThemeManager &) = delete;
    FXThemeManager &operator=(const FXThemeManager &) = delete;

    bool DarkTheme() const { return FDarkTheme; }
    // Switches the theme and updates every form; the value in force already changes nothing.
    void SetDarkTheme(bool Value);

    FXDarkSetting DarkThemeMode() const { return FDarkThemeMode; }
    // A forced mode switches at once. fdsAuto follows the system from the next tick on.
    void SetDarkMode(FXDarkSetting Value);

    // The system's accent, 50 lighter in each channel.
    TColor AccentColor() const { return SystemColor.Accent; }

    // Re-reads the accent and resolves both palettes for the current theme.
    void UpdateColors();
    // UpdateColors, then UpdateTheme(true) on every open form that implements FXControl.
    void UpdateSettings();
    // The monitor's tick: in fdsAuto, follows the system's app theme when it differs.
    void RegMonitorProc();

    FXColorSets SystemColor;
    FXColorSets SystemControlColor;
    FXColorSet ThemeColors;
    FXColorSet ControlColors;
    FXCompleteColorSets ToolTip;

private:
    QTimer FRegistryMonitor;
    bool FDarkTheme;
    FXDarkSetting FDarkThemeMode = FXDarkSetting::fdsAuto;
};

// The program-wide manager, made on first use and kept until EndThemeManager. None while
// IsDesigning().
FXThemeManager *ThemeManager();

// Deletes the program-wide manager, stopping its monitor; the next ThemeManager() makes a new one.
// Call it while the application object still exists.
void EndThemeManager();

// True when the active widget style is "Mountain_Mist", which this program never sets.
bool IsDesigning();

// The colour of ColorSet for the program-wide manager's current theme; fctContent is black.
TColor ExtractColor(const FXColorSets &ColorSet, FXColorType ClrType);
