#include "app/EditBox.h"
#include "fluent/ControlStyle.h"

#include <QPainter>

EditBox::EditBox(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    setFrame(false);
}

void EditBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    DrawControlEdge(painter, rect(), palette(), hasFocus());
}
