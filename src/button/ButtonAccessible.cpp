/*
 * Gives Qt's accessibility layer an interface for CButton widgets. Install registers a factory,
 * and Qt then calls it with a class name and an object to obtain the interface. The overrides
 * start from QAccessibleWidget's answers and add the caption, the default flag and the press
 * action, read from the live button at each query.
 */
#include "button/ButtonAccessible.h"

#include "button/Button.h"

namespace {

QAccessibleInterface *ForButton(const QString &className, QObject *object)
{
    // Returning null for other classes leaves them to Qt's remaining factories.
    if (className == QLatin1String("CButton") && object && object->isWidgetType())
        return new CButtonAccessible(static_cast<CButton *>(object));
    return nullptr;
}

} // namespace

CButtonAccessible::CButtonAccessible(CButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

CButton *CButtonAccessible::Button() const
{
    return static_cast<CButton *>(widget());
}

QString CButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
        return Button()->Text();
    return QAccessibleWidget::text(t);
}

QAccessible::State CButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.defaultButton = Button()->Default();
    return state;
}

QStringList CButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void CButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && widget()->isEnabled())
        Button()->Click();
    else
        QAccessibleWidget::doAction(actionName);
}

void CButtonAccessible::Install()
{
    // A function-local static is initialised once, so repeated calls register one factory.
    static const bool installed = (QAccessible::installFactory(ForButton), true);
    Q_UNUSED(installed);
}
