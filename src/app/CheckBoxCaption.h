#pragma once

#include <QCheckBox>
#include <QLabel>

// A check box without a caption of its own, whose whole area takes a click: the gap between its
// box and the label standing in for its caption is no dead zone.
class CaptionlessCheckBox : public QCheckBox
{
public:
    explicit CaptionlessCheckBox(QWidget *parent);

protected:
    bool hitButton(const QPoint &pos) const override;
};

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
