/*
 * Paints the two button pictures from plain shapes on a 40 by 40 grid. Each function hands
 * TDrawnBitmap the size and a painting callback, so the coordinates below are in picture units.
 */
#include "app/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int PictureSize = 40;

} // namespace

TDrawnBitmap PlusPicture()
{
    return TDrawnBitmap(PictureSize, PictureSize, [](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2E, 0xA0, 0x43));
        // Both bars centre on (20, 20): this one spans x 15 to 25 and y 4 to 36, the next is the
        // same bar lying down.
        painter.drawRoundedRect(QRectF(15, 4, 10, 32), 3, 3);
        painter.drawRoundedRect(QRectF(4, 15, 32, 10), 3, 3);
    });
}

TDrawnBitmap DeletePicture()
{
    return TDrawnBitmap(PictureSize, PictureSize, [](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);

        // The page, with a folded corner and a few text lines.
        QPainterPath page;
        page.moveTo(6.5, 2.5);
        page.lineTo(22.5, 2.5);
        page.lineTo(30.5, 10.5);
        page.lineTo(30.5, 34.5);
        page.lineTo(6.5, 34.5);
        page.closeSubpath();
        painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.5));
        painter.setBrush(Qt::white);
        painter.drawPath(page);
        painter.drawPolyline(QPolygonF({QPointF(22.5, 2.5), QPointF(22.5, 10.5), QPointF(30.5, 10.5)}));
        painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 2));
        // Lines at y = 15, 21 and 27; the disc painted afterwards covers the right end of the
        // lowest.
        for (int y = 15; y <= 27; y += 6)
            painter.drawLine(QPointF(11, y), QPointF(22, y));

        // The delete mark: a red disc with a white cross over the lower right corner.
        const QPointF centre(28, 28);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(QColor(0xD9, 0x30, 0x25));
        // Radius 10 plus half the 1.5 pen reaches 28 + 10.75 = 38.75, still inside the picture.
        painter.drawEllipse(centre, 10, 10);
        painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-4, -4), centre + QPointF(4, 4));
        painter.drawLine(centre + QPointF(-4, 4), centre + QPointF(4, -4));
    });
}
