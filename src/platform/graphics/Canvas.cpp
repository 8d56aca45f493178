#include "platform/graphics/Canvas.h"
#include "platform/graphics/QtColor.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <stdexcept>

TCanvas::TCanvas(QPaintDevice *device) : m_device(device) {}

TCanvas::~TCanvas() = default;

QPainter *TCanvas::Painter()
{
    if (!m_painter) {
        if (m_device->width() <= 0 || m_device->height() <= 0)
            return nullptr;
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(m_device))
            return nullptr;
        m_painter = std::move(painter);
    }
    return m_painter.get();
}

void TCanvas::Release()
{
    m_painter.reset();
}

// The painter in the state every operation here starts from.
static QPainter *prepared(QPainter *painter)
{
    if (painter) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
    return painter;
}

void TCanvas::FillRect(const TRect &rect)
{
    QPainter *painter = prepared(Painter());
    if (!painter || Brush.Style == TBrushStyle::bsClear || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    painter->fillRect(rect.toQRect(), toQColor(Brush.Color));
}

// Fills x1..x2-1 by y1..y2-1 with the pen colour.
void TCanvas::fillBand(QPainter &painter, int x1, int y1, int x2, int y2)
{
    if (x2 > x1 && y2 > y1)
        painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), toQColor(Pen.Color));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    QPainter *painter = prepared(Painter());
    if (!painter || x2 <= x1 || y2 <= y1)
        return;
    if (Brush.Style == TBrushStyle::bsSolid)
        painter->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), toQColor(Brush.Color));
    if (Pen.Style == TPenStyle::psClear)
        return;
    const int w = std::max(Pen.Width, 1);
    const int left = x1 - w / 2, top = y1 - w / 2;
    const int right = x2 - 1 - w / 2 + w, bottom = y2 - 1 - w / 2 + w;
    fillBand(*painter, left, top, right, top + w);
    fillBand(*painter, left, bottom - w, right, bottom);
    fillBand(*painter, left, top + w, left + w, bottom - w);
    fillBand(*painter, right - w, top + w, right, bottom - w);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH)
{
    if (ellipseW <= 1 || ellipseH <= 1) {
        Rectangle(x1, y1, x2, y2);
        return;
    }
    QPainter *painter = prepared(Painter());
    if (!painter || x2 <= x1 || y2 <= y1)
        return;
    // The pen's band as the region between two rounded rectangles, filled without antialiasing:
    // the same pixels as Rectangle's band along the edges, and the same shape at every corner.
    const int w = std::max(Pen.Width, 1);
    const QRectF outer(QPointF(x1 - w / 2, y1 - w / 2), QPointF(x2 - 1 - w / 2 + w, y2 - 1 - w / 2 + w));
    const QRectF inner = outer.adjusted(w, w, -w, -w);
    const double rx = ellipseW / 2.0, ry = ellipseH / 2.0;
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRoundedRect(outer, rx + w / 2.0 - 0.5, ry + w / 2.0 - 0.5);
    // The brush fills the whole shape; the band is drawn over its rim.
    if (Brush.Style == TBrushStyle::bsSolid)
        painter->fillPath(band, toQColor(Brush.Color));
    if (Pen.Style == TPenStyle::psClear)
        return;
    if (inner.isValid())
        band.addRoundedRect(inner, std::max(rx - w / 2.0 - 0.5, 0.0), std::max(ry - w / 2.0 - 0.5, 0.0));
    painter->fillPath(band, toQColor(Pen.Color));
}

void TCanvas::MoveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    QPainter *painter = prepared(Painter());
    if (!painter || Pen.Style == TPenStyle::psClear || from == m_penPos)
        return;
    const int w = std::max(Pen.Width, 1);
    if (from.x() == x) {
        const int y1 = y > from.y() ? from.y() : y + 1;
        const int y2 = y > from.y() ? y : from.y() + 1;
        fillBand(*painter, x - w / 2, y1, x - w / 2 + w, y2);
    } else if (from.y() == y) {
        const int x1 = x > from.x() ? from.x() : x + 1;
        const int x2 = x > from.x() ? x : from.x() + 1;
        fillBand(*painter, x1, y - w / 2, x2, y - w / 2 + w);
    } else {
        // A flat cap leaves the end pixel undrawn.
        QPen pen(toQColor(Pen.Color), w, Qt::SolidLine, Qt::FlatCap);
        pen.setCosmetic(w == 1);
        painter->setPen(pen);
        painter->drawLine(from, m_penPos);
    }
}

QFontMetrics TCanvas::metrics(const QFont &font) const
{
    // An empty bitmap has no resolution; measure as on the screen, like the platform does.
    return m_device->logicalDpiY() > 0 ? QFontMetrics(font, m_device) : QFontMetrics(font);
}

QSize TCanvas::TextExtent(const QString &text) const
{
    const QFontMetrics metrics = this->metrics(Font.toQFont());
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    const QFont font = Font.toQFont();
    const QFontMetrics metrics = this->metrics(font);
    const int width = metrics.horizontalAdvance(text);
    m_penPos = QPoint(x + width, y);
    QPainter *painter = prepared(Painter());
    if (!painter)
        return;
    if (Brush.Style == TBrushStyle::bsSolid)
        painter->fillRect(QRect(x, y, width, metrics.height()), toQColor(Brush.Color));
    painter->setFont(font);
    painter->setPen(toQColor(Font.Color()));
    painter->drawText(QPointF(x, y + metrics.ascent()), text);
}

void TCanvas::CopyRect(const TRect &dest, TCanvas &source, const TRect &src)
{
    if (source.m_device->devType() != QInternal::Image)
        throw std::invalid_argument("CopyRect needs a bitmap's canvas as its source");
    QPainter *painter = prepared(Painter());
    if (!painter || dest.Width() <= 0 || dest.Height() <= 0)
        return;
    // A copy, so that a canvas may copy within itself.
    const QImage pixels = static_cast<const QImage *>(source.m_device)->copy(src.toQRect());
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(dest.toQRect(), pixels);
}

void TCanvas::Draw(int x, int y, const TGraphic &graphic)
{
    QPainter *painter = prepared(Painter());
    if (!painter || graphic.Empty())
        return;
    painter->drawImage(QPoint(x, y), graphic.ToImage());
}
