#pragma once

#include <QStyledItemDelegate>

// Draws an item's text on one line with the stretch its model marks (PreviewModel::ChangedStretchRole)
// on a tinted ground: red for what goes, green for what comes.
class ChangedStretchDelegate : public QStyledItemDelegate
{
public:
    enum class Tint
    {
        Removed,
        Added
    };
    ChangedStretchDelegate(Tint tint, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    Tint FTint;
};
