#include "fluent/ControlStyle.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

bool IsItemView(const QWidget *widget)
{
    return qobject_cast<const QAbstractItemView *>(widget) != nullptr;
}

// The pixels of rect within `width` of its border.
void FillBorder(QPainter &painter, const QRect &rect, int width, const QColor &color)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, color);
    painter.fillRect(rect.left(), rect.bottom() + 1 - width, rect.width(), width, color);
    painter.fillRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width, color);
    painter.fillRect(rect.right() + 1 - width, rect.top() + width, width, rect.height() - 2 * width, color);
}

QColor ControlEdgeColor(const QPalette &palette)
{
    const QColor back = palette.color(QPalette::Window), text = palette.color(QPalette::WindowText);
    return QColor((back.red() + text.red() + 1) / 2, (back.green() + text.green() + 1) / 2,
                  (back.blue() + text.blue() + 1) / 2);
}

// Qt's rule for showing focus on controls that are also clicked: the control has the focus, and its
// window took the focus from the keyboard (Tab or a shortcut).
bool ShowsKeyboardFocus(const QStyleOption &option)
{
    return option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

} // namespace

void DrawControlEdge(QPainter &painter, const QRect &rect, const QPalette &palette, bool focused)
{
    if (focused)
        FillBorder(painter, rect, 2, palette.color(QPalette::WindowText));
    else
        FillBorder(painter, rect, 1, ControlEdgeColor(palette));
}

FXControlStyle::FXControlStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FXControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element == PE_Frame && IsItemView(widget)) {
        FillBorder(*painter, option->rect, 2, option->palette.color(QPalette::Base));
        DrawControlEdge(*painter, option->rect, option->palette, ShowsKeyboardFocus(*option));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Fusion's box, with its edge drawn again over the faint one.
    if (element == PE_IndicatorCheckBox)
        DrawControlEdge(*painter, option->rect, option->palette, ShowsKeyboardFocus(*option));
}

int FXControlStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_DefaultFrameWidth && IsItemView(widget))
        return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
