#pragma once

class QAction;
class QListWidget;
class QMenu;

// What desktop users expect of a list of paths besides a right click: the Delete key runs
// deleteItem (the list's own Delete command), Shift+F10 and the Menu key open popup at the current
// item with the menu's first item active, a path too long for the list is elided in the middle, and
// every item's tooltip is its whole path.
void AddListHabits(QListWidget *list, QMenu *popup, QAction *deleteItem);
