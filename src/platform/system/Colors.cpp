#include "platform/system/Colors.h"
#include "platform/system/SystemColors.h"

TColor ColorToRGB(TColor color)
{
    if (color >= 0)
        return color;
    return systemColorRGB(color & 0xFF);
}

QColor toQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(colorRed(rgb), colorGreen(rgb), colorBlue(rgb));
}

TColor fromQColor(const QColor &color)
{
    return makeColor(color.red(), color.green(), color.blue());
}
