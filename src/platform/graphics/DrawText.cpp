/*
 * Turns the DT_ bits into Qt text flags, measures the text with them, and then either writes the
 * measured size back into the rectangle or paints the text clipped to it through the canvas's
 * painter.
 */
#include "platform/graphics/DrawText.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/QtColor.h"

#include <QFontMetrics>
#include <QPainter>

int DrawText(TCanvas &canvas, const QString &text, TRect &rect, unsigned format)
{
    const QFont font = canvas.Font.toQFont();
    const QFontMetrics metrics(font);
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    if (format & DT_RTLREADING)
        flags = (flags & ~Qt::AlignLeft) | Qt::AlignRight;

    const int width = rect.Width() > 0 || !(format & DT_WORDBREAK) ? rect.Width() : 0;
    const QRect bounds = metrics.boundingRect(QRect(rect.Left, rect.Top, width, 1 << 20), flags, text);
    // Measuring returns before a painter is asked for, so it also works where the canvas cannot
    // paint.
    if (format & DT_CALCRECT) {
        rect.Right = rect.Left + bounds.width();
        rect.Bottom = rect.Top + bounds.height();
        return bounds.height();
    }

    QPainter *painter = canvas.Painter();
    if (!painter)
        return bounds.height();
    QString shown = text;
    if ((format & DT_END_ELLIPSIS) && !(format & DT_WORDBREAK))
        shown = metrics.elidedText(text, Qt::ElideRight, rect.Width(), flags);
    // Bounds higher than one line mean wrapped or broken text, which stays at the top.
    if ((format & DT_VCENTER) && bounds.height() <= metrics.height())
        flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
    // The painter belongs to the canvas, so the font, pen and clip set here must not outlast the
    // call.
    painter->save();
    painter->setFont(font);
    painter->setPen(toQColor(canvas.Font.Color()));
    painter->setClipRect(rect.toQRect());
    painter->drawText(rect.toQRect(), flags, shown);
    painter->restore();
    return bounds.height();
}
