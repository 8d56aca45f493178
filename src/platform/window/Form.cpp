/*
 * Implements a top-level window that can be resized by dragging its edges. The press and move
 * handlers share one edge test, so the cursor matches what a press would grab, and the drag itself
 * is handed to the window system. The colour and opacity setters store their value and then apply
 * it to the widget.
 */
#include "platform/window/Form.h"
#include "platform/graphics/QtColor.h"
#include "platform/window/WindowAccessible.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QWindow>

Qt::Edges ResizeEdgesAt(QPoint point, QSize size)
{
    constexpr int band = 6;
    Qt::Edges edges;
    // At a width of 100, x up to 5 is left and x from 94 is right. The two axes are tested
    // separately, so a corner yields two edges.
    if (point.x() < band)
        edges |= Qt::LeftEdge;
    else if (point.x() >= size.width() - band)
        edges |= Qt::RightEdge;
    if (point.y() < band)
        edges |= Qt::TopEdge;
    else if (point.y() >= size.height() - band)
        edges |= Qt::BottomEdge;
    return edges;
}

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    InstallWindowAccessibility();
    setAutoFillBackground(true);
    SetColor(FColor);
    // The pointer's shape tells where an edge can be grabbed.
    setMouseTracking(true);
}

Qt::Edges TForm::resizableEdgesAt(QPoint point) const
{
    // Equal minimum and maximum sizes mean a fixed size.
    return minimumSize() == maximumSize() ? Qt::Edges() : ResizeEdgesAt(point, size());
}

void TForm::mousePressEvent(QMouseEvent *event)
{
    const Qt::Edges edges = resizableEdgesAt(event->position().toPoint());
    // There is no window handle before the native window exists. Without one, or if the system
    // declines the resize, the press is handled as an ordinary one.
    if (event->button() == Qt::LeftButton && edges && windowHandle() &&
        windowHandle()->startSystemResize(edges))
        return;
    QWidget::mousePressEvent(event);
}

void TForm::mouseMoveEvent(QMouseEvent *event)
{
    const Qt::Edges edges = resizableEdgesAt(event->position().toPoint());
    // Corners come first, because the single-edge tests below would match them too.
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (edges)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void TForm::SetColor(TColor value)
{
    FColor = value;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, toQColor(value));
    setPalette(colors);
}

void TForm::SetAlphaBlend(bool value)
{
    FAlphaBlend = value;
    applyOpacity();
}

void TForm::SetAlphaBlendValue(std::uint8_t value)
{
    FAlphaBlendValue = value;
    applyOpacity();
}

void TForm::applyOpacity()
{
    // A value of 51 gives 0.2. While blending is off the stored value has no effect, but it
    // applies again once blending is turned on.
    setWindowOpacity(FAlphaBlend ? FAlphaBlendValue / 255.0 : 1.0);
}

void TForm::SetBorderStyle(TFormBorderStyle value)
{
    FBorderStyle = value;
    // With the custom title bar enabled, the style is only recorded and the frame flag stays
    // untouched.
    if (!FCustomTitleBar.Enabled())
        setWindowFlag(Qt::FramelessWindowHint, value == TFormBorderStyle::bsNone);
}

void TForm::closeEvent(QCloseEvent *event)
{
    // Without a handler the window may close.
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    event->setAccepted(canClose);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    FCustomTitleBar.Layout();
    QWidget::resizeEvent(event);
}
