#include "app/NoticeLabel.h"

#include <QMouseEvent>

NoticeLabel::NoticeLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignBottom);
    setTextFormat(Qt::PlainText);
}

void NoticeLabel::SetNotice(const QString &notice, const QString &toolTip, bool hasDetails)
{
    FNotice = notice;
    FHasDetails = hasDetails;
    setToolTip(toolTip);
    if (hasDetails)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    Fit();
}

void NoticeLabel::Fit()
{
    const QFontMetrics metrics = fontMetrics();
    const int width = contentsRect().width();
    if (metrics.horizontalAdvance(FNotice) <= width || metrics.lineSpacing() * 2 > contentsRect().height()) {
        setText(metrics.elidedText(FNotice, Qt::ElideRight, width));
        return;
    }
    // Broken at the last space that leaves a first line that fits; the second is cut if need be.
    for (qsizetype space = FNotice.lastIndexOf(u' '); space > 0;
         space = FNotice.lastIndexOf(u' ', space - 1)) {
        if (metrics.horizontalAdvance(FNotice.left(space)) <= width) {
            setText(FNotice.left(space) + u'\n' +
                    metrics.elidedText(FNotice.mid(space + 1), Qt::ElideRight, width));
            return;
        }
    }
    setText(metrics.elidedText(FNotice, Qt::ElideRight, width));
}

void NoticeLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press is what brings the matching release here.
    event->setAccepted(FHasDetails && event->button() == Qt::LeftButton);
}

void NoticeLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (FHasDetails && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit DetailsRequested();
}

void NoticeLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    Fit();
}

void NoticeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Fit();
}
