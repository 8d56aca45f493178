/*
 * Keeps the dark flag and the resolved palettes in step with the system's setting and pushes
 * changes to the open windows. A monitor tick or a caller's choice goes through SetDarkTheme,
 * which stores the flag before UpdateSettings recomputes the palettes and then updates the forms,
 * so a form that asks for a colour during its update gets the new one.
 */
#include "theme/ThemeManager.h"

#include "theme/SystemTheme.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

FXThemeManager::FXThemeManager(RegistryReader &Settings)
    : FSettings(Settings), FAccents(Settings), FDarkTheme(GetAppsUseDarkTheme(Settings))
{
    UpdateColors();
    FRegistryMonitor.setInterval(100);
    // The timer is also the connection's context object, so the lambda holding this is
    // disconnected when the member timer is destroyed.
    QObject::connect(&FRegistryMonitor, &QTimer::timeout, &FRegistryMonitor, [this] { RegMonitorProc(); });
    FRegistryMonitor.start();
}

void FXThemeManager::SetDarkTheme(bool Value)
{
    if (Value == FDarkTheme)
        return;
    FDarkTheme = Value;
    UpdateSettings();
}

void FXThemeManager::SetDarkMode(FXDarkSetting Value)
{
    FDarkThemeMode = Value;
    if (Value != FXDarkSetting::fdsAuto)
        SetDarkTheme(Value == FXDarkSetting::fdsForceDark);
}

void FXThemeManager::UpdateColors()
{
    SystemColor.Accent = GetAccentColor(FSettings, true);
    SystemControlColor.Accent = GetAccentColor(FSettings, true);
    ThemeColors = FXColorSet(SystemColor, FDarkTheme);
    ControlColors = FXColorSet(SystemControlColor, FDarkTheme);
}

void FXThemeManager::UpdateSettings()
{
    UpdateColors();
    // A form's update may close other windows (a replaced tooltip window, say); those are skipped.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    // A QPointer turns null once its widget is destroyed, and dynamic_cast of null gives null, so
    // the check covers closed windows and windows without a theme alike.
    for (const QPointer<QWidget> &window : windows)
        if (auto *control = dynamic_cast<FXControl *>(window.data()))
            control->UpdateTheme(true);
}

void FXThemeManager::RegMonitorProc()
{
    if (FDarkThemeMode != FXDarkSetting::fdsAuto)
        return;
    const bool dark = GetAppsUseDarkTheme(FSettings);
    if (dark != FDarkTheme)
        SetDarkTheme(dark);
}

TColor FXThemeManager::ExtractColor(const FXColorSets &ColorSet, FXColorType ClrType) const
{
    switch (ClrType) {
    case FXColorType::fctForeground:
        return FDarkTheme ? ColorSet.DarkForeGround : ColorSet.LightForeGround;
    case FXColorType::fctAccent:
        return ColorSet.Accent;
    case FXColorType::fctBackGround:
        return FDarkTheme ? ColorSet.DarkBackGround : ColorSet.LightBackGround;
    case FXColorType::fctContent:
        break;
    }
    return clBlack;
}
