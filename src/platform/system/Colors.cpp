/*
 * Negative values resolve through their low byte: 0xFF000005 looks up index 5.
 */
#include "platform/system/Colors.h"

TColor ColorToRGB(TColor color)
{
    if (color >= 0)
        return color;
    return systemColorRGB(color & 0xFF);
}
