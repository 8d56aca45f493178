/*
 * Keeps the suspended widget in a static guarded pointer between calls; if that widget is
 * destroyed, the pointer reads as null and another window can be suspended.
 */
#include "platform/window/LockWindowUpdate.h"

#include <QPointer>
#include <QWidget>

bool LockWindowUpdate(QWidget *window)
{
    static QPointer<QWidget> locked;
    if (!window) {
        if (locked)
            locked->setUpdatesEnabled(true);
        locked = nullptr;
        return true;
    }
    if (locked && locked != window)
        return false;
    locked = window;
    window->setUpdatesEnabled(false);
    return true;
}
