#pragma once

#include "platform/system/Colors.h"

#include <QColor>

// Conversions to and from Qt; system colours are resolved first.
QColor toQColor(TColor color);
TColor fromQColor(const QColor &color);
