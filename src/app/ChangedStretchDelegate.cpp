#include "app/ChangedStretchDelegate.h"

#include "app/PreviewModel.h"

#include <QApplication>
#include <QPainter>

ChangedStretchDelegate::ChangedStretchDelegate(Tint tint, QObject *parent)
    : QStyledItemDelegate(parent), FTint(tint)
{
}

void ChangedStretchDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const QVariant stretch = index.data(PreviewModel::ChangedStretchRole);
    if (!stretch.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The item's background and selection as usual, then the text drawn here.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QRect area =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(2, 0, -2, 0);
    const QPoint marked = stretch.toPoint();
    const QFontMetrics metrics(item.font);
    QString head = text.left(marked.x());
    const QString mark = text.mid(marked.x(), marked.y());
    // The mark stays in sight: a line too long for the room loses the start of what comes before it.
    const int headRoom = (area.width() - metrics.horizontalAdvance(mark)) * 2 / 3;
    if (metrics.horizontalAdvance(text) > area.width() && metrics.horizontalAdvance(head) > headRoom)
        head = metrics.elidedText(head, Qt::ElideLeft, std::max(headRoom, 0));
    const QString shown = head + mark + text.mid(marked.x() + marked.y());
    const int markLeft = area.left() + metrics.horizontalAdvance(head);
    const int markWidth = std::max(metrics.horizontalAdvance(mark), 2); // an empty insertion still shows
    // Translucent, so that it reads on the light and the dark theme alike.
    const QColor tint = FTint == Tint::Removed ? QColor(230, 40, 40, 80) : QColor(20, 170, 60, 90);
    painter->save();
    painter->setClipRect(area);
    painter->fillRect(QRect(markLeft, area.top() + 1, markWidth, area.height() - 2), tint);
    painter->setFont(item.font);
    painter->setPen(item.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      metrics.elidedText(shown, Qt::ElideRight, area.width()));
    painter->restore();
}
