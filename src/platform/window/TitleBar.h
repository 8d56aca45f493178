#pragma once

#include "platform/window/CaptionColors.h"
#include "platform/window/TitleBarPanel.h"

#include <QPointer>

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

    TColor BackgroundColor() const { return FColors.Background; }
    void SetBackgroundColor(TColor value) { setColor(&TCaptionColors::Background, value); }
    TColor InactiveBackgroundColor() const { return FColors.InactiveBackground; }
    void SetInactiveBackgroundColor(TColor value) { setColor(&TCaptionColors::InactiveBackground, value); }
    TColor ButtonBackgroundColor() const { return FColors.ButtonBackground; }
    void SetButtonBackgroundColor(TColor value) { setColor(&TCaptionColors::ButtonBackground, value); }
    TColor ButtonHoverBackgroundColor() const { return FColors.ButtonHoverBackground; }
    void SetButtonHoverBackgroundColor(TColor value)
    {
        setColor(&TCaptionColors::ButtonHoverBackground, value);
    }
    TColor ButtonInactiveBackgroundColor() const { return FColors.ButtonInactiveBackground; }
    void SetButtonInactiveBackgroundColor(TColor value)
    {
        setColor(&TCaptionColors::ButtonInactiveBackground, value);
    }
    TColor ButtonPressedBackgroundColor() const { return FColors.ButtonPressedBackground; }
    void SetButtonPressedBackgroundColor(TColor value)
    {
        setColor(&TCaptionColors::ButtonPressedBackground, value);
    }
    TColor ForegroundColor() const { return FColors.Foreground; }
    void SetForegroundColor(TColor value) { setColor(&TCaptionColors::Foreground, value); }
    TColor ButtonForegroundColor() const { return FColors.ButtonForeground; }
    void SetButtonForegroundColor(TColor value) { setColor(&TCaptionColors::ButtonForeground, value); }
    TColor ButtonHoverForegroundColor() const { return FColors.ButtonHoverForeground; }
    void SetButtonHoverForegroundColor(TColor value)
    {
        setColor(&TCaptionColors::ButtonHoverForeground, value);
    }
    TColor InactiveForegroundColor() const { return FColors.InactiveForeground; }
    void SetInactiveForegroundColor(TColor value) { setColor(&TCaptionColors::InactiveForeground, value); }
    TColor ButtonInactiveForegroundColor() const { return FColors.ButtonInactiveForeground; }
    void SetButtonInactiveForegroundColor(TColor value)
    {
        setColor(&TCaptionColors::ButtonInactiveForeground, value);
    }
    TColor ButtonPressedForegroundColor() const { return FColors.ButtonPressedForeground; }
    void SetButtonPressedForegroundColor(TColor value)
    {
        setColor(&TCaptionColors::ButtonPressedForeground, value);
    }

    // Places the panel across the top of the window, Height pixels high.
    void Layout();

private:
    void setColor(TColor TCaptionColors::*role, TColor value);

    QWidget *FWindow;
    QPointer<TitleBarPanel> FControl;
    bool FEnabled = false;
    bool FSystemButtons = true;
    bool FSystemColors = true;
    bool FSystemHeight = true;
    int FHeight = 30;
    TCaptionColors FColors;
};
