#pragma once

#include "platform/window/CaptionColors.h"

#include <QWidget>

// The content area of a custom title bar: draws the window's caption and its minimise and close
// buttons in the title bar's colours (hovered, pressed, and for an inactive window), and moves the
// window when dragged anywhere else.
class TitleBarPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TitleBarPanel(QWidget *parent);

    // The colours the panel draws in, owned by the title bar that takes the panel; none: it draws
    // nothing.
    void SetColors(const TCaptionColors *colors);

    enum class Button
    {
        None,
        Minimize,
        Close
    };
    QRect ButtonRect(Button button) const;
    // What a click on the button does: minimises or closes the window.
    void Press(Button button);

    // Whether the title bar shows its active colours: exactly while its window is the application's
    // active window, so not while a dialog of it has the activation.
    bool IsWindowActive() const;

    static constexpr int ButtonWidth = 46;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    Button buttonAt(const QPoint &pos) const;
    void drawButton(QPainter &painter, Button button, bool active) const;

    const TCaptionColors *FColors = nullptr;
    Button FHover = Button::None;
    Button FPressed = Button::None;
};
