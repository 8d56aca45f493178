#pragma once

#include <QProxyStyle>

class QPainter;
class QPalette;
class QRect;

// Outlines rect inside its outer pixels: at rest one pixel in the control edge colour, halfway
// between the surface the control stands on (Window) and that surface's text (WindowText), which
// sets it off from the theme's light and dark backgrounds by more than 3:1; with focus two pixels
// in the text colour, which differ from the edge and from the control's inside by more than 3:1
// (an accent colour would not: it is as dark as the edge).
void DrawControlEdge(QPainter &painter, const QRect &rect, const QPalette &palette, bool focused);

// Fusion with edges a person can see: check boxes and item views (the lists, the file dialogs'
// views) get the control edge, and show keyboard focus as a ring of two pixels. Item views keep a
// two-pixel frame for it, the inner pixel in their base colour while they have no focus.
class FXControlStyle : public QProxyStyle
{
public:
    FXControlStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
};
