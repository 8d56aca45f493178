#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// Lets folders and files be dropped onto target from a file manager: a drag that carries local
// paths is taken as a copy (so the source never deletes anything), and dropping hands the paths
// to dropped, in the order the drag gives them. Other drags are refused.
void AcceptPathDrops(QWidget *target, std::function<void(const QStringList &paths)> dropped);
