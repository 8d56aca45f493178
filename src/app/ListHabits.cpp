#include "app/ListHabits.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>

namespace {

// Opens the list's menu from the keyboard. The window system may follow the Menu key with a
// context-menu event of its own; that one is dropped, so the menu opens once, at the item.
class KeyboardMenu : public QObject
{
public:
    KeyboardMenu(QListWidget *list, QMenu *popup) : QObject(list), FList(list), FPopup(popup)
    {
        list->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu)
            return static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard;
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (!menuKey && !shiftF10)
            return false;
        FPopup->popup(FList->viewport()->mapToGlobal(Anchor()));
        // Opened from the keyboard, the menu is worked from the keyboard: Enter takes the first
        // item at once, as in the desktop's own menus.
        for (QAction *item : FPopup->actions())
            if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
                FPopup->setActiveAction(item);
                break;
            }
        return true;
    }

private:
    // Beside the current item when it is in view, else the list's top left corner.
    QPoint Anchor() const
    {
        const QRect item = FList->visualItemRect(FList->currentItem());
        if (!FList->currentItem() || !FList->viewport()->rect().intersects(item))
            return {};
        return {item.left() + item.height() / 2, item.center().y()};
    }

    QListWidget *FList;
    QMenu *FPopup;
};

} // namespace

void AddListHabits(QListWidget *list, QMenu *popup, QAction *deleteItem)
{
    deleteItem->setShortcut(QKeySequence::Delete);
    deleteItem->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    list->addAction(deleteItem);
    new KeyboardMenu(list, popup);

    list->setTextElideMode(Qt::ElideMiddle);
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [list](const QModelIndex &, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             list->item(row)->setToolTip(list->item(row)->text());
                     });
}
