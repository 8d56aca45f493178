/*
 * Paints a caption and two buttons onto a single widget, so hit testing, hover and press state are
 * kept by hand. The mouse handlers turn a position into a Button through buttonAt, store it in
 * FHover and FPressed and request a repaint; painting then picks colours from that state and the
 * window's activation. ButtonRect gives the geometry for both painting and hit testing, so the two
 * cannot drift apart. A click acts on release, through Press, while a press outside the buttons
 * hands the drag to the window system.
 */
#include "platform/window/TitleBarPanel.h"
#include "platform/graphics/QtColor.h"
#include "platform/window/WindowAccessible.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <utility>

TitleBarPanel::TitleBarPanel(QWidget *parent) : QWidget(parent)
{
    InstallWindowAccessibility();
    // Without tracking, Qt sends move events only while a mouse button is held, and plain hovering
    // would go unnoticed.
    setMouseTracking(true);
}

void TitleBarPanel::SetColors(const TCaptionColors *colors)
{
    FColors = colors;
    update();
}

QRect TitleBarPanel::ButtonRect(Button button) const
{
    switch (button) {
    case Button::Close:
        // Right-aligned: in a panel 800 pixels wide, Close covers x 754 to 799 and Minimize 708 to
        // 753.
        return QRect(width() - ButtonWidth, 0, ButtonWidth, height());
    case Button::Minimize:
        return QRect(width() - 2 * ButtonWidth, 0, ButtonWidth, height());
    case Button::None:
        break;
    }
    return {};
}

TitleBarPanel::Button TitleBarPanel::buttonAt(const QPoint &pos) const
{
    for (Button button : {Button::Minimize, Button::Close})
        if (ButtonRect(button).contains(pos))
            return button;
    return Button::None;
}

void TitleBarPanel::paintEvent(QPaintEvent *)
{
    if (!FColors)
        return;
    QPainter painter(this);
    const bool active = IsWindowActive();
    painter.fillRect(rect(), toQColor(active ? FColors->Background : FColors->InactiveBackground));

    QFont caption = font();
    caption.setPointSizeF(9);
    painter.setFont(caption);
    painter.setPen(toQColor(active ? FColors->Foreground : FColors->InactiveForeground));
    // Leaves 12 pixels on the left and 100 on the right: two buttons of 46 plus a gap of 8.
    const QRect textRect = rect().adjusted(12, 0, -2 * ButtonWidth - 8, 0);
    painter.drawText(
        textRect, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, textRect.width()));

    drawButton(painter, Button::Minimize, active);
    drawButton(painter, Button::Close, active);
}

void TitleBarPanel::drawButton(QPainter &painter, Button button, bool active) const
{
    TColor back = FColors->ButtonBackground;
    TColor fore = FColors->ButtonForeground;
    // The pressed colours need the pointer to be still over the button; dragging off drops them,
    // just as a release there does nothing.
    if (FPressed == button && FHover == button) {
        back = FColors->ButtonPressedBackground;
        fore = FColors->ButtonPressedForeground;
    } else if (FHover == button) {
        back = FColors->ButtonHoverBackground;
        fore = FColors->ButtonHoverForeground;
    } else if (!active) {
        back = FColors->ButtonInactiveBackground;
        fore = FColors->ButtonInactiveForeground;
    }
    const QRect area = ButtonRect(button);
    painter.fillRect(area, toQColor(back));

    // A 10-pixel glyph in the middle: a bar for minimise, a cross for close. Drawn in device
    // pixels, so that on a HiDPI screen it is as large, its strokes as wide as a pixel is there
    // and on whole device pixels, not a 1-pixel drawing enlarged.
    painter.save();
    // The device scale. Undoing it below makes one painter unit one device pixel: at s = 1.5 the
    // stroke is 2 pixels, the glyph 15 wide and last is 14.
    const qreal s = painter.deviceTransform().m11();
    painter.setWorldTransform(QTransform::fromScale(1 / s, 1 / s));
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int stroke = std::max(1, qRound(s));
    const QPoint c = area.center();
    const int x = qRound((c.x() - 5) * s), y = qRound((c.y() - 5) * s), last = qRound(10 * s) - 1;
    if (button == Button::Minimize) {
        // A filled rectangle takes a width, hence last + 1; the cross below takes end points,
        // which are themselves drawn.
        painter.fillRect(x, qRound(c.y() * s), last + 1, stroke, toQColor(fore));
    } else {
        painter.setPen(QPen(toQColor(fore), stroke));
        painter.drawLine(x, y, x + last, y + last);
        painter.drawLine(x, y + last, x + last, y);
    }
    painter.restore();
}

void TitleBarPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Hover is set as well, because the pressed colours need both fields to match and a press can
    // come without a move before it.
    FPressed = FHover = buttonAt(event->position().toPoint());
    if (FPressed != Button::None)
        update();
    else if (QWindow *handle = window()->windowHandle())
        handle->startSystemMove();
}

void TitleBarPanel::mouseMoveEvent(QMouseEvent *event)
{
    const Button hover = buttonAt(event->position().toPoint());
    if (hover != FHover) {
        FHover = hover;
        update();
    }
}

void TitleBarPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || FPressed == Button::None)
        return;
    // Cleared before the action, so that no member is touched after Press has minimised or closed
    // the window.
    const Button pressed = std::exchange(FPressed, Button::None);
    update();
    if (buttonAt(event->position().toPoint()) == pressed)
        Press(pressed);
}

void TitleBarPanel::Press(Button button)
{
    if (button == Button::Minimize)
        window()->showMinimized();
    else if (button == Button::Close)
        window()->close();
}

void TitleBarPanel::leaveEvent(QEvent *)
{
    FHover = Button::None;
    update();
}

bool TitleBarPanel::IsWindowActive() const
{
    return QApplication::activeWindow() == window();
}

bool TitleBarPanel::event(QEvent *event)
{
    // The window passes its activation on to its children; the colours of the panel depend on it.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}
