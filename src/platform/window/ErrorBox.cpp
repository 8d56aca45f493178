/*
 * Shows errors in parentless critical message boxes, and chooses between a box's two methods by
 * whether there are details.
 */
#include "platform/window/ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>

void MessageErrorBox::show(const QString &message)
{
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), message);
}

void MessageErrorBox::showWithDetails(const QString &message, const QString &details)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    box.setDetailedText(details);
    // exec returns only when the box is dismissed, so the local object lives long enough.
    box.exec();
}

void ShowErrorBox(ErrorBox &box, const QString &message, const QString &details)
{
    if (details.isEmpty())
        box.show(message);
    else
        box.showWithDetails(message, details);
}
