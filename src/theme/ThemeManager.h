#pragma once

#include "platform/system/RegistryReader.h"
#include "theme/AccentColorCache.h"
#include "theme/ColorSets.h"
#include "theme/ThemeControl.h"

#include <QTimer>

// The theme: whether it is dark, its colour sets, the buttons' accent colour cache, and a 100 ms
// monitor of the system's app-theme setting. A switch of the theme is applied to every open
// theme-aware form, once. The window's program owns one and hands it to its forms and buttons.
// Lives on the user-interface thread.
class FXThemeManager
{
public:
    // Reads the app theme and accent from Settings, which must outlive the manager, and starts the
    // monitor; tells no form anything.
    explicit FXThemeManager(RegistryReader &Settings);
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
    // The accent colours that buttons take their body colours from.
    AccentColorCache &Accents() { return FAccents; }

    // The colour of ColorSet for the current theme; fctContent is black.
    TColor ExtractColor(const FXColorSets &ColorSet, FXColorType ClrType) const;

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
    RegistryReader &FSettings;
    AccentColorCache FAccents;
    QTimer FRegistryMonitor;
    bool FDarkTheme;
    FXDarkSetting FDarkThemeMode = FXDarkSetting::fdsAuto;
};
