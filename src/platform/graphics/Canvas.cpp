#include "platform/graphics/Canvas.h"
#include "platform/graphics/QtColor.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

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
        // The painter's own scale, not the device's: a widget rendered into a picture of
        // another ratio paints at that picture's.
        m_scale = painter->deviceTransform().m11();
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

// The device pixel edge nearest to a logical coordinate.
static int deviceEdge(int v, qreal scale)
{
    return int(std::floor(v * scale + 0.5));
}

qreal TCanvas::Scale()
{
    Painter();
    return m_scale;
}

qreal TCanvas::snap(int v) const
{
    return deviceEdge(v, m_scale) / m_scale;
}

qreal TCanvas::bandWidth() const
{
    return std::max(1.0, std::floor(std::max(Pen.Width, 1) * m_scale + 0.5)) / m_scale;
}

QRect TCanvas::DeviceRect(const TRect &rect)
{
    const qreal s = Scale();
    return QRect(QPoint(deviceEdge(rect.Left, s), deviceEdge(rect.Top, s)),
                 QPoint(deviceEdge(rect.Right, s) - 1, deviceEdge(rect.Bottom, s) - 1));
}

QRect TCanvas::DeviceBounds()
{
    const qreal s = Scale();
    // An image counts in device pixels already, a widget in logical ones.
    if (m_device->devType() == QInternal::Image)
        return QRect(0, 0, m_device->width(), m_device->height());
    return QRect(0, 0, int(std::ceil(m_device->width() * s)), int(std::ceil(m_device->height() * s)));
}

void TCanvas::DrawDevicePixels(const QPoint &at, QImage pixels)
{
    QPainter *painter = prepared(Painter());
    if (!painter)
        return;
    pixels.setDevicePixelRatio(m_scale);
    painter->drawImage(QPointF(at) / m_scale, pixels);
}

void TCanvas::FillRect(const TRect &rect)
{
    QPainter *painter = prepared(Painter());
    if (!painter || Brush.Style == TBrushStyle::bsClear || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    painter->fillRect(
        QRectF(QPointF(snap(rect.Left), snap(rect.Top)), QPointF(snap(rect.Right), snap(rect.Bottom))),
        toQColor(Brush.Color));
}

// Fills from (x1, y1) to (x2, y2), logical coordinates on device pixel edges, with the pen colour.
void TCanvas::fillBand(QPainter &painter, qreal x1, qreal y1, qreal x2, qreal y2)
{
    if (x2 > x1 && y2 > y1)
        painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), toQColor(Pen.Color));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    QPainter *painter = prepared(Painter());
    if (!painter || x2 <= x1 || y2 <= y1)
        return;
    if (Brush.Style == TBrushStyle::bsSolid)
        painter->fillRect(QRectF(QPointF(snap(x1), snap(y1)), QPointF(snap(x2), snap(y2))),
                          toQColor(Brush.Color));
    if (Pen.Style == TPenStyle::psClear)
        return;
    const int w = std::max(Pen.Width, 1);
    const qreal band = bandWidth();
    const qreal left = snap(x1 - w / 2), top = snap(y1 - w / 2);
    const qreal right = snap(x2 - 1 - w / 2 + w), bottom = snap(y2 - 1 - w / 2 + w);
    fillBand(*painter, left, top, right, top + band);
    fillBand(*painter, left, bottom - band, right, bottom);
    fillBand(*painter, left, top + band, left + band, bottom - band);
    fillBand(*painter, right - band, top + band, right, bottom - band);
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
    // In device pixels: half a pixel, and the band's half width.
    const int w = std::max(Pen.Width, 1);
    const qreal half = 0.5 / m_scale, bw = bandWidth();
    const QRectF outer(QPointF(snap(x1 - w / 2), snap(y1 - w / 2)),
                       QPointF(snap(x2 - 1 - w / 2 + w), snap(y2 - 1 - w / 2 + w)));
    const QRectF inner = outer.adjusted(bw, bw, -bw, -bw);
    const double rx = ellipseW / 2.0, ry = ellipseH / 2.0;
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRoundedRect(outer, rx + bw / 2 - half, ry + bw / 2 - half);
    // The brush fills the whole shape; the band is drawn over its rim.
    if (Brush.Style == TBrushStyle::bsSolid)
        painter->fillPath(band, toQColor(Brush.Color));
    if (Pen.Style == TPenStyle::psClear)
        return;
    if (inner.isValid())
        band.addRoundedRect(inner, std::max(rx - bw / 2 - half, 0.0), std::max(ry - bw / 2 - half, 0.0));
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
    // A straight line is a band from its first to its last pixel, as wide as the pen and at
    // least as wide as the pixels it stands on, so that lines side by side leave no gap.
    const int w = std::max(Pen.Width, 1);
    const auto band = [&](int start) {
        const qreal first = snap(start);
        return std::pair(first, first + std::max(bandWidth(), snap(start + w) - first));
    };
    if (from.x() == x) {
        const auto [x1, x2] = band(x - w / 2);
        fillBand(*painter, x1, snap(y > from.y() ? from.y() : y + 1), x2,
                 snap(y > from.y() ? y : from.y() + 1));
    } else if (from.y() == y) {
        const auto [y1, y2] = band(y - w / 2);
        fillBand(*painter, snap(x > from.x() ? from.x() : x + 1), y1, snap(x > from.x() ? x : from.x() + 1),
                 y2);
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
        painter->fillRect(
            QRectF(QPointF(snap(x), snap(y)), QPointF(snap(x + width), snap(y + metrics.height()))),
            toQColor(Brush.Color));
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
