#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/Rect.h"
#include "platform/system/Colors.h"

#include <QFontMetrics>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

class QPainter;
class QPaintDevice;

enum class TPenStyle : std::uint8_t
{
    psSolid,
    psClear
};

struct TPen
{
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};

enum class TBrushStyle : std::uint8_t
{
    bsSolid,
    bsClear
};

struct TBrush
{
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// A drawing surface with the platform's (GDI) semantics over a QPainter: the pen, brush and font
// persist between calls and stay as the last caller left them; shapes are drawn without
// antialiasing so that their pixels are exact. Coordinates are GDI's: a shape from (x1, y1) to
// (x2, y2) covers x1..x2-1 and y1..y2-1; a pen wider than one pixel is centred on that outline,
// the extra pixel of an even width going left and up. Text keeps Qt's antialiasing.
//
// On a device with more than one device pixel per pixel (a HiDPI screen, a scaled bitmap) shapes
// are drawn at the device's resolution: every edge lands on the device pixel nearest to it, so
// that shapes side by side still meet, and a pen band is its width times the scale rounded, at
// least one device pixel, so that a line is equally thick all along. At scale 1 nothing moves.
//
// Painting begins on first use and ends with Release() or destruction. A widget's canvas can
// only paint inside its paint event; measuring text works anywhere. Drawing on a device without
// pixels (an empty bitmap) does nothing.
class TCanvas
{
public:
    explicit TCanvas(QPaintDevice *device);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Fills with the brush; nothing with a clear brush.
    void FillRect(const TRect &rect);
    // The box filled with the brush, outlined with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The same with corners rounded by an ellipse ellipseW wide and ellipseH high.
    void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH);
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y), leaving out (x, y) itself, and moves there.
    void LineTo(int x, int y);
    QPoint PenPos() const { return m_penPos; }

    // Width and height of a text on one line in the current font; an empty text is 0 wide and
    // one line high.
    QSize TextExtent(const QString &text) const;
    // Draws a text with its top-left corner at (x, y) in the font's colour, on the brush
    // colour unless the brush is clear, and moves the pen position to its right end.
    void TextOut(int x, int y, const QString &text);

    // Replaces the pixels of dest by those of src on the source canvas, scaled to fit. The source
    // must be a bitmap's canvas; it may be this one.
    void CopyRect(const TRect &dest, TCanvas &source, const TRect &src);
    // Draws a picture at its own size, blended by its alpha.
    void Draw(int x, int y, const TGraphic &graphic);

    QPaintDevice *Device() const { return m_device; }
    // Device pixels per pixel of what the canvas paints on; begins painting.
    qreal Scale();
    // The device pixels a rectangle covers, and those of the whole device.
    QRect DeviceRect(const TRect &rect);
    QRect DeviceBounds();
    // Draws an image of device pixels one to one at a device pixel, blended by its alpha.
    void DrawDevicePixels(const QPoint &at, QImage pixels);
    // The painter on the device for drawing the platform does not cover, or null when the
    // device cannot be painted. Callers set every painter state they rely on.
    QPainter *Painter();
    // Ends painting, so that the device may be changed or read elsewhere.
    void Release();

private:
    void fillBand(QPainter &painter, qreal x1, qreal y1, qreal x2, qreal y2);
    // The logical coordinate of the device pixel edge nearest to v.
    qreal snap(int v) const;
    // A pen band's width in logical pixels: whole device pixels, at least one.
    qreal bandWidth() const;
    QFontMetrics metrics(const QFont &font) const;

    QPaintDevice *m_device;
    std::unique_ptr<QPainter> m_painter;
    qreal m_scale = 1; // of the painter that paints now
    QPoint m_penPos;
};
