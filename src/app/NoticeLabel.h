#pragma once

#include <QLabel>
#include <QMargins>

// The window's notice label: of fixed width, right-aligned, on one line, or on two broken at a space
// when it is longer and the label is tall enough, cut with an ellipsis when even that is too short,
// with a tooltip that holds the whole of it. While the notice has details behind
// it, the label shows a pointing hand and a left click on it asks for them, as do Enter and Space
// when it has the focus. Assistive technology reads the whole notice as its name and is told
// when it changes.
class NoticeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NoticeLabel(QWidget *parent);

    // Around the text, room for the focus ring, so that it never covers a letter.
    static constexpr QMargins FocusRingRoom{3, 3, 3, 3};

    void SetNotice(const QString &notice, const QString &toolTip, bool hasDetails);
    // The whole notice, of which the label may show only the start.
    QString Notice() const { return FNotice; }
    bool HasDetails() const { return FHasDetails; }
    // Asks for the details, if the notice has any.
    void RequestDetails();

signals:
    void DetailsRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Shows as much of the notice as the width takes.
    void Fit();

    QString FNotice;
    bool FHasDetails = false;
};
