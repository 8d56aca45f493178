#include "app/CheckBoxCaption.h"

#include <QMouseEvent>

CaptionlessCheckBox::CaptionlessCheckBox(QWidget *parent) : QCheckBox(parent) {}

bool CaptionlessCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

CheckBoxCaption::CheckBoxCaption(const QString &text, QCheckBox *box, QWidget *parent)
    : QLabel(text, parent), FBox(box)
{
    // The box has no text of its own: its caption names it for assistive technology too.
    box->setAccessibleName(text);
    setBuddy(box);
}

void CheckBoxCaption::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press is what brings the matching release here.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void CheckBoxCaption::mouseReleaseEvent(QMouseEvent *event)
{
    // Like a button, a release outside the caption cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    FBox->setFocus(Qt::MouseFocusReason);
    FBox->click();
}
