#pragma once

#include <QRect>

// A rectangle as the Windows platform gives it: right and bottom lie just outside.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect toQRect() const { return QRect(Left, Top, Width(), Height()); }
    friend bool operator==(const TRect &, const TRect &) = default;
};
