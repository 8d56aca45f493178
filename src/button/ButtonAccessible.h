#pragma once

#include <QAccessibleWidget>

class CButton;

// What assistive technology sees of a CButton: a push button named by its caption (or by its
// accessible name, for a button that shows only a picture), whose press action clicks it.
class CButtonAccessible : public QAccessibleWidget
{
public:
    explicit CButtonAccessible(CButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // Registers the interface with Qt's accessibility, once; CButton's constructor calls it.
    static void Install();

private:
    CButton *Button() const;
};
