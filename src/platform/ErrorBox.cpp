/*
 * Sends error reports through one replaceable pointer. ShowErrorBox asks current() anew on each
 * call, so a newly installed box takes effect at once.
 */
#include "platform/ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

class MessageErrorBox final : public ErrorBox
{
public:
    void show(const QString &message) override
    {
        QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), message);
    }
};

MessageErrorBox messageBox;
ErrorBox *installed = nullptr;

} // namespace

ErrorBox &ErrorBox::current()
{
    return installed ? *installed : messageBox;
}

void ErrorBox::install(ErrorBox *box)
{
    // Not owned, so the box must stay alive until another one or nullptr is installed.
    installed = box;
}

void ShowErrorBox(const QString &message)
{
    ErrorBox::current().show(message);
}
