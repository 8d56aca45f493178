#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

// The relative luminance of an sRGB colour as the web's accessibility guidelines define it:
// 0 for black, 1 for white.
inline double RelativeLuminance(const QColor &color)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

// The contrast ratio of two colours, in either order: 1 for equal luminance, 21 for black on white.
inline double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
