#include "app/NoticeLabel.h"

#include <QMouseEvent>

NoticeLabel::NoticeLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
    setText(fontMetrics().elidedText(FNotice, Qt::ElideRight, contentsRect().width()));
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
