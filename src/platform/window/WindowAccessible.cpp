/*
 * Supplies Qt's accessibility layer with interfaces for forms, for the title-bar panel and for its
 * painted buttons, which have no widget behind them. ForWindow is the factory: it gets a class
 * name and an object and answers with a new interface or null. TitleBarAccessible registers one
 * TitleBarButtonAccessible for each entry of PanelButtons, keeps their ids and numbers them after
 * the panel's real child widgets. A press by an assistive tool ends in TitleBarPanel::Press, as a
 * mouse click does.
 */
#include "platform/window/WindowAccessible.h"

#include "platform/window/TitleBarPanel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <array>

namespace {

using PanelButton = TitleBarPanel::Button;

// Left to right as on screen; this order also fixes the child indexes of the buttons.
constexpr std::array PanelButtons = {PanelButton::Minimize, PanelButton::Close};

// One of the buttons the panel paints; it has no widget of its own, so it lives only as long as the
// panel's interface, which registers and deletes it.
class TitleBarButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TitleBarButtonAccessible(TitleBarPanel *panel, PanelButton button) : FPanel(panel), FButton(button) {}

    // The guarded pointer turns null when the panel is destroyed. window, rect and state
    // dereference it directly, so they may be called only while this holds.
    bool isValid() const override { return !FPanel.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FPanel->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(FPanel); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return FButton == PanelButton::Minimize ? QCoreApplication::translate("TitleBarPanel", "Minimize")
                                                : QCoreApplication::translate("TitleBarPanel", "Close");
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QRect area = FPanel->ButtonRect(FButton);
        // Accessibility rectangles are in screen coordinates, while ButtonRect answers in the
        // panel's own, so the corner is mapped and the size kept.
        return {FPanel->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !FPanel->isVisible();
        state.disabled = !FPanel->isEnabled();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed: with two base classes the action part lies at a different address
        // from this, and a void pointer can no longer be adjusted by the receiver.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        // A screen reader may act on what it learnt before the window went.
        if (actionName == pressAction() && FPanel)
            FPanel->Press(FButton);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TitleBarPanel> FPanel;
    PanelButton FButton;
};

class TitleBarAccessible : public QAccessibleWidget
{
public:
    // A grouping rather than Qt's title bar role, which AT-SPI reads out as a text.
    explicit TitleBarAccessible(TitleBarPanel *panel) : QAccessibleWidget(panel, QAccessible::Grouping)
    {
        // Registration hands the interface to Qt's cache and yields an id; the destructor frees it
        // through that id, so the buttons are not deleted directly.
        for (std::size_t i = 0; i < PanelButtons.size(); ++i)
            FButtons[i] = QAccessible::registerAccessibleInterface(
                new TitleBarButtonAccessible(panel, PanelButtons[i]));
    }
    ~TitleBarAccessible() override
    {
        for (QAccessible::Id id : FButtons)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        // Read from the window at each query, so it follows the title that the panel paints.
        if (t == QAccessible::Name)
            return widget()->window()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    // Widgets the panel may hold come first, then its two buttons.
    int childCount() const override { return QAccessibleWidget::childCount() + int(FButtons.size()); }
    // With one child widget, index 0 is that widget, 1 is Minimize and 2 is Close; indexes outside
    // the button range go to the base class.
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index >= widgets && index < childCount())
            return QAccessible::accessibleInterface(FButtons[std::size_t(index - widgets)]);
        return QAccessibleWidget::child(index);
    }
    // The inverse of child, and must use the same numbering: with one child widget, Close is 1 + 1
    // = 2.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < FButtons.size(); ++i)
            if (QAccessible::accessibleInterface(FButtons[i]) == child)
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The buttons are tested first, so they win over a child widget lying beneath the same
        // point. x and y are screen coordinates, like the rectangles.
        for (QAccessible::Id id : FButtons)
            if (QAccessibleInterface *button = QAccessible::accessibleInterface(id);
                button->rect().contains(x, y))
                return button;
        return QAccessibleWidget::childAt(x, y);
    }

private:
    std::array<QAccessible::Id, PanelButtons.size()> FButtons{};
};

// Qt tries the object's own class name first and then those of its base classes, so a class
// derived from a form still arrives here as "TForm". Null lets Qt go on looking.
QAccessibleInterface *ForWindow(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // A form embedded in another widget is not a window of its own and is reported as a client
    // area.
    if (className == QLatin1String("TForm"))
        return new QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client);
    if (className == QLatin1String("TitleBarPanel"))
        return new TitleBarAccessible(static_cast<TitleBarPanel *>(widget));
    return nullptr;
}

} // namespace

void InstallWindowAccessibility()
{
    // A local static is initialised once, however many forms and panels are constructed; the comma
    // expression gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(ForWindow), true);
    Q_UNUSED(installed);
}
