#pragma once

#include "platform/graphics/Canvas.h"

#include <QString>

// The largest font size in points, trying 11 upwards and then down from the first size that
// reaches a bound, at which Text fits within MaxWidth x MaxHeight pixels (touching counts);
// 1 when none fits. Leaves the canvas font at that size. An empty text gives 0 and leaves the
// font alone. The upward search has no limit: it relies on the text's height growing with the
// size, so MaxHeight must be finite.
int GetMaxFontSize(TCanvas &Canvas, const QString &Text, int MaxWidth, int MaxHeight);
