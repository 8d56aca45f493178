#include "app/EditBox.h"
#include "fluent/ControlStyle.h"

#include <QPainter>

EditBox::EditBox(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    setFrame(false);
    // The text keeps clear of the focus ring.
    setTextMargins(2, 0, 2, 0);
}

void EditBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    DrawControlEdge(painter, rect(), palette(), hasFocus());
}
