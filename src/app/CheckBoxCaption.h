#pragma once

#include <QLabel>

class QCheckBox;

// A label that lies over a caption-less check box where its caption would be and stands in for that
// caption: a left click on it focuses and toggles the box, as a click on a real caption does.
class CheckBoxCaption : public QLabel
{
public:
    CheckBoxCaption(const QString &text, QCheckBox *box, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QCheckBox *FBox;
};
