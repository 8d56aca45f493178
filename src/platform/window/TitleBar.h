#pragma once

#include "platform/system/Colors.h"
#include "platform/window/TitleBarPanel.h"

#include <QPointer>
#include <array>

// The custom title bar of a top-level window: the window goes frameless and a title-bar panel,
// one of its child controls, draws the caption and the caption buttons in the twelve colours here.
// While SystemColors is on, colour assignments are ignored and the panel keeps the window system's
// defaults; otherwise a colour that really changes repaints the panel.
class TTitleBar
{
public:
    explicit TTitleBar(QWidget *window);
    ~TTitleBar();
    TTitleBar(const TTitleBar &) = delete;
    TTitleBar &operator=(const TTitleBar &) = delete;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // Off: the panel draws the caption buttons itself. A frameless window has no others, so the
    // panel draws them either way.
    bool SystemButtons() const { return FSystemButtons; }
    void SetSystemButtons(bool value) { FSystemButtons = value; }
    bool SystemColors() const { return FSystemColors; }
    void SetSystemColors(bool value) { FSystemColors = value; }
    bool SystemHeight() const { return FSystemHeight; }
    void SetSystemHeight(bool value) { FSystemHeight = value; }
    int Height() const { return FHeight; }
    void SetHeight(int value);
    TitleBarPanel *Control() const { return FControl; }
    void SetControl(TitleBarPanel *value);

    TColor BackgroundColor() const { return color(Background); }
    void SetBackgroundColor(TColor value) { setColor(Background, value); }
    TColor InactiveBackgroundColor() const { return color(InactiveBackground); }
    void SetInactiveBackgroundColor(TColor value) { setColor(InactiveBackground, value); }
    TColor ButtonBackgroundColor() const { return color(ButtonBackground); }
    void SetButtonBackgroundColor(TColor value) { setColor(ButtonBackground, value); }
    TColor ButtonHoverBackgroundColor() const { return color(ButtonHoverBackground); }
    void SetButtonHoverBackgroundColor(TColor value) { setColor(ButtonHoverBackground, value); }
    TColor ButtonInactiveBackgroundColor() const { return color(ButtonInactiveBackground); }
    void SetButtonInactiveBackgroundColor(TColor value) { setColor(ButtonInactiveBackground, value); }
    TColor ButtonPressedBackgroundColor() const { return color(ButtonPressedBackground); }
    void SetButtonPressedBackgroundColor(TColor value) { setColor(ButtonPressedBackground, value); }
    TColor ForegroundColor() const { return color(Foreground); }
    void SetForegroundColor(TColor value) { setColor(Foreground, value); }
    TColor ButtonForegroundColor() const { return color(ButtonForeground); }
    void SetButtonForegroundColor(TColor value) { setColor(ButtonForeground, value); }
    TColor ButtonHoverForegroundColor() const { return color(ButtonHoverForeground); }
    void SetButtonHoverForegroundColor(TColor value) { setColor(ButtonHoverForeground, value); }
    TColor InactiveForegroundColor() const { return color(InactiveForeground); }
    void SetInactiveForegroundColor(TColor value) { setColor(InactiveForeground, value); }
    TColor ButtonInactiveForegroundColor() const { return color(ButtonInactiveForeground); }
    void SetButtonInactiveForegroundColor(TColor value) { setColor(ButtonInactiveForeground, value); }
    TColor ButtonPressedForegroundColor() const { return color(ButtonPressedForeground); }
    void SetButtonPressedForegroundColor(TColor value) { setColor(ButtonPressedForeground, value); }

    // Places the panel across the top of the window, Height pixels high.
    void Layout();

private:
    enum Role
    {
        Background,
        InactiveBackground,
        ButtonBackground,
        ButtonHoverBackground,
        ButtonInactiveBackground,
        ButtonPressedBackground,
        Foreground,
        ButtonForeground,
        ButtonHoverForeground,
        InactiveForeground,
        ButtonInactiveForeground,
        ButtonPressedForeground,
        RoleCount
    };
    TColor color(Role role) const { return FColors[role]; }
    void setColor(Role role, TColor value);

    QWidget *FWindow;
    QPointer<TitleBarPanel> FControl;
    bool FEnabled = false;
    bool FSystemButtons = true;
    bool FSystemColors = true;
    bool FSystemHeight = true;
    int FHeight = 30;
    // The window system's light caption colours, in Role order.
    std::array<TColor, RoleCount> FColors = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xE5E5E5, 0xFFFFFF, 0xCACACA,
                                             0x000000, 0x000000, 0x000000, 0x999999, 0x999999, 0x000000};
};
