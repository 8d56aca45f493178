/*
 * Keeps the window's frameless flag and the panel's place and colours in step with the settings.
 * SetEnabled, SetHeight and SetControl each end in Layout, which does nothing until the bar is
 * enabled and has a panel.
 */
#include "platform/window/TitleBar.h"

#include <QWidget>

TTitleBar::TTitleBar(QWidget *window) : FWindow(window) {}

TTitleBar::~TTitleBar()
{
    // The panel may outlive this object, and would then keep a pointer to the destroyed FColors.
    if (FControl)
        FControl->SetColors(nullptr);
}

void TTitleBar::SetEnabled(bool value)
{
    FEnabled = value;
    FWindow->setWindowFlag(Qt::FramelessWindowHint, value);
    Layout();
}

void TTitleBar::SetHeight(int value)
{
    FHeight = value;
    Layout();
}

void TTitleBar::SetControl(TitleBarPanel *value)
{
    if (FControl)
        FControl->SetColors(nullptr);
    FControl = value;
    if (FControl)
        FControl->SetColors(&FColors);
    Layout();
}

void TTitleBar::Layout()
{
    if (!FEnabled || !FControl)
        return;
    FControl->setGeometry(0, 0, FWindow->width(), FHeight);
    FControl->raise();
}

void TTitleBar::setColor(TColor TCaptionColors::*role, TColor value)
{
    if (FSystemColors || FColors.*role == value)
        return;
    FColors.*role = value;
    if (FControl)
        FControl->update();
}
