#include "platform/window/ErrorBox.h"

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

    void showWithDetails(const QString &message, const QString &details) override
    {
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                        QMessageBox::Ok);
        box.setDetailedText(details);
        box.exec();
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
    installed = box;
}

void ShowErrorBox(const QString &message, const QString &details)
{
    if (details.isEmpty())
        ErrorBox::current().show(message);
    else
        ErrorBox::current().showWithDetails(message, details);
}
