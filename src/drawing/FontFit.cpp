/*
 * Finds a font size by measuring the text on the canvas at one size after another, so the canvas
 * font changes as it searches.
 */
#include "drawing/FontFit.h"

int GetMaxFontSize(TCanvas &Canvas, const QString &Text, int MaxWidth, int MaxHeight)
{
    if (Text.isEmpty())
        return 0;
    int size = 10;
    QSize extent;
    do {
        Canvas.Font.SetSize(++size);
        extent = Canvas.TextExtent(Text);
    } while (extent.width() < MaxWidth && extent.height() < MaxHeight);
    // If 15 is the first size to reach a bound, 14 is measured next; if 11 already does, 10, 9 and
    // so on follow. Size 1 ends the search whether it fits or not.
    do {
        Canvas.Font.SetSize(--size);
        extent = Canvas.TextExtent(Text);
        if (extent.width() <= MaxWidth && extent.height() <= MaxHeight)
            break;
    } while (size != 1);
    return size;
}
