#pragma once

#include <QString>

// The application's standard error box: a stop icon, an OK button and the program's name
// (QGuiApplication::applicationDisplayName) as caption. Tests install their own box to capture
// messages instead of showing them.
class ErrorBox
{
public:
    virtual ~ErrorBox() = default;
    virtual void show(const QString &message) = 0;

    // The box that error reports go to: the message box unless another one is installed.
    static ErrorBox &current();
    // Installs box (not owned) as the current one; nullptr restores the message box.
    static void install(ErrorBox *box);
};

// Shows message in the current error box.
void ShowErrorBox(const QString &message);
