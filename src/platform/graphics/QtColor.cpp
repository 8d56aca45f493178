/*
 * Converts channel by channel, so alpha is dropped and a system colour comes back as plain RGB.
 */
#include "platform/graphics/QtColor.h"

QColor toQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(colorRed(rgb), colorGreen(rgb), colorBlue(rgb));
}

TColor fromQColor(const QColor &color)
{
    return makeColor(color.red(), color.green(), color.blue());
}
