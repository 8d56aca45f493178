#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

enum class ResampleFilter
{
    Bilinear,
    Bicubic
};

// What samples beyond the source's edges see: nothing (so edges fade out when scaled), or the
// source mirrored across the edge.
enum class ResampleEdge
{
    Transparent,
    Mirror
};

// Scales the whole of a 32-bit or 24-bit source to the given size and returns the part of the
// result inside `visible` (in the coordinates of the scaled picture), premultiplied, with every
// channel multiplied by `opacity` (0 to 1). 32-bit source bytes are read in place as premultiplied
// blue, green, red, alpha, whatever the image's format says; colours above their alpha are cut to
// it. Pixel centres map onto each other (a half-pixel offset); downscaling widens the filter so
// that every source pixel counts.
QImage Resample(const QImage &source, QSize size, const QRect &visible, ResampleFilter filter,
                ResampleEdge edge, float opacity);
