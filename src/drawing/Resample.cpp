/*
 * Scales an image with a separable filter and returns only the visible part, premultiplied. For
 * each axis axisTaps lists which source pixels feed each output pixel and with what weight;
 * Resample then sums over the rows' and columns' taps, multiplying the two weights. The edge rule
 * is settled entirely in the tap lists, so the pixel loop never sees an index outside the source.
 */
#include "drawing/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One source pixel's share in an output pixel along one axis; index is always within the source.
struct Tap
{
    int index;
    float weight;
};

// Weight at distance t from the centre. Bilinear reaches zero at 1, Catmull-Rom at 2, and the
// latter is negative in between: t = 1.5 gives -0.0625.
float kernel(ResampleFilter filter, float t)
{
    t = std::abs(t);
    if (filter == ResampleFilter::Bilinear)
        return std::max(0.0f, 1.0f - t);
    // Catmull-Rom: exact at whole-pixel offsets, sharp without ringing much.
    if (t < 1.0f)
        return 1.5f * t * t * t - 2.5f * t * t + 1.0f;
    if (t < 2.0f)
        return -0.5f * t * t * t + 2.5f * t * t - 4.0f * t + 2.0f;
    return 0.0f;
}

// The taps of scaled pixels first..last-1 along one axis, weights summing to 1 before the edge
// rule drops or mirrors the taps that fall outside. Pixel d's taps are taps[start[d]..start[d+1]).
struct AxisTaps
{
    std::vector<Tap> taps;
    std::vector<int> start;
};

AxisTaps axisTaps(int sourceSize, int size, int first, int last, ResampleFilter filter, ResampleEdge edge)
{
    const float scale = float(sourceSize) / float(size);
    // When shrinking, the kernel is stretched by the scale so that every source pixel counts; when
    // enlarging it keeps its own width.
    const float widen = std::max(1.0f, scale);
    const float radius = (filter == ResampleFilter::Bilinear ? 1.0f : 2.0f) * widen;
    AxisTaps result;
    for (int d = first; d < last; ++d) {
        result.start.push_back(int(result.taps.size()));
        // Maps pixel centres, not corners. Shrinking 4 pixels to 2 with Bilinear, pixel 0 has its
        // centre at 0.5 and a radius of 2, so it takes source pixels -1 to 2 with weights 0.125,
        // 0.375, 0.375, 0.125.
        const float centre = (float(d) + 0.5f) * scale - 0.5f;
        const int from = int(std::ceil(centre - radius)), to = int(std::floor(centre + radius));
        float sum = 0.0f;
        for (int i = from; i <= to; ++i)
            sum += kernel(filter, (float(i) - centre) / widen);
        for (int i = from; i <= to; ++i) {
            const float weight = kernel(filter, (float(i) - centre) / widen) / sum;
            // The sum above included the outside taps, so dropping them here leaves a total below
            // 1, which is what fades the edge; in the example above 0.875 remains.
            if (weight == 0.0f || ((i < 0 || i >= sourceSize) && edge == ResampleEdge::Transparent))
                continue;
            // Tiles flipped at every edge: period 2n, the second half mirrored.
            const int period = 2 * sourceSize;
            // The second remainder makes negative indexes positive. With 4 source pixels the
            // period is 8: -1 folds to 7 and reads pixel 0, and 4 reads pixel 3.
            const int folded = ((i % period) + period) % period;
            result.taps.push_back({folded < sourceSize ? folded : period - 1 - folded, weight});
        }
    }
    // A closing entry, so that the last pixel's range has an end too.
    result.start.push_back(int(result.taps.size()));
    return result;
}

} // namespace

QImage Resample(const QImage &source, QSize size, const QRect &visible, ResampleFilter filter,
                ResampleEdge edge, float opacity)
{
    QImage result(visible.size(), QImage::Format_ARGB32_Premultiplied);
    // The lists start at the visible part's first pixel, so they are indexed by the result's own x
    // and y. QRect's right and bottom are inclusive, hence the + 1.
    const AxisTaps columns =
        axisTaps(source.width(), size.width(), visible.left(), visible.right() + 1, filter, edge);
    const AxisTaps rows =
        axisTaps(source.height(), size.height(), visible.top(), visible.bottom() + 1, filter, edge);
    const int bytesPerPixel = source.depth() / 8;
    const bool hasAlpha = bytesPerPixel == 4;
    for (int y = 0; y < result.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            float sum[4] = {0, 0, 0, 0}; // blue, green, red, alpha
            for (int r = rows.start[y]; r < rows.start[y + 1]; ++r) {
                const uchar *line = source.constScanLine(rows.taps[r].index);
                for (int c = columns.start[x]; c < columns.start[x + 1]; ++c) {
                    const uchar *pixel = line + columns.taps[c].index * bytesPerPixel;
                    const float alpha = hasAlpha ? pixel[3] : 255.0f;
                    const float weight = rows.taps[r].weight * columns.taps[c].weight;
                    // A premultiplied colour cannot exceed its alpha, so larger values in the
                    // source are cut to it.
                    for (int channel = 0; channel < 3; ++channel)
                        sum[channel] += weight * std::min<float>(pixel[channel], alpha);
                    sum[3] += weight * alpha;
                }
            }
            // Bicubic's negative weights can push a sum below 0 or above 255. Colours are then
            // limited to the resulting alpha, which keeps the pixel valid as premultiplied.
            const float alpha = std::clamp(sum[3] * opacity, 0.0f, 255.0f);
            auto channel = [&](int c) { return int(std::lround(std::clamp(sum[c] * opacity, 0.0f, alpha))); };
            out[x] = qRgba(channel(2), channel(1), channel(0), int(std::lround(alpha)));
        }
    }
    return result;
}
