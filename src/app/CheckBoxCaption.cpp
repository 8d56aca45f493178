#include "app/CheckBoxCaption.h"

#include <QCheckBox>
#include <QMouseEvent>

CheckBoxCaption::CheckBoxCaption(const QString &text, QCheckBox *box, QWidget *parent)
    : QLabel(text, parent), FBox(box)
{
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
