#pragma once

#include <QString>

// Where error reports go. A window is given one; tests give theirs to capture the messages instead
// of showing them.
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
};

// The application's standard error box: a stop icon, an OK button and the program's name
// (QGuiApplication::applicationDisplayName) as caption.
class MessageErrorBox final : public ErrorBox
{
public:
    void show(const QString &message) override;
    void showWithDetails(const QString &message, const QString &details) override;
};

// Shows message in box, with details when there are any.
void ShowErrorBox(ErrorBox &box, const QString &message, const QString &details = {});
