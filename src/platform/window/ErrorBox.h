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
    // The message, with details (such as the file and the system's reason) that the box shows on
    // request. Boxes that do not show details on their own get them below the message.
    virtual void showWithDetails(const QString &message, const QString &details)
    {
        show(message + QStringLiteral("\n\n") + details);
    }

    // The box that error reports go to: the message box unless another one is installed.
    static ErrorBox &current();
    // Installs box (not owned) as the current one; nullptr restores the message box.
    static void install(ErrorBox *box);
};

// Shows message in the current error box, with details when there are any.
void ShowErrorBox(const QString &message, const QString &details = {});
