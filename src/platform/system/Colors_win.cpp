/*
 * Asks Windows on each call, so theme changes show immediately.
 */
#include "platform/system/Colors.h"

#include <windows.h>

TColor systemColorRGB(int index)
{
    return static_cast<TColor>(GetSysColor(index));
}
