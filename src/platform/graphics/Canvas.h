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
    // The painter on the device for drawing the platform does not cover, or null when the
    // device cannot be painted. Callers set every painter state they rely on.
    QPainter *Painter();
    // Ends painting, so that the device may be changed or read elsewhere.
    void Release();

private:
    void fillBand(QPainter &painter, int x1, int y1, int x2, int y2);
    QFontMetrics metrics(const QFont &font) const;

    QPaintDevice *m_device;
    std::unique_ptr<QPainter> m_painter;
    QPoint m_penPos;
};
