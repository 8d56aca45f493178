#pragma once

#include <QLineEdit>

// A single-line edit box without a frame, whose edge sets it off from the window: one pixel in
// the control edge colour, two in the text colour while it has the focus (by keyboard or
// mouse alike, as Qt shows it on framed boxes). The text stands two pixels further in than a
// frameless box puts it, clear of the ring.
class EditBox : public QLineEdit
{
public:
    EditBox(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
