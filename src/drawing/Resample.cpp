#include "drawing/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Tap
{
    int index;
    float weight;
};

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
// rule drops or mirrors the taps that fall outside.
std::vector<std::vector<Tap>> axisTaps(int sourceSize, int size, int first, int last, ResampleFilter filter,
                                       ResampleEdge edge)
{
    const float scale = float(sourceSize) / float(size);
    const float widen = std::max(1.0f, scale);
    const float radius = (filter == ResampleFilter::Bilinear ? 1.0f : 2.0f) * widen;
    std::vector<std::vector<Tap>> result;
    for (int d = first; d < last; ++d) {
        const float centre = (float(d) + 0.5f) * scale - 0.5f;
        std::vector<Tap> taps;
        float sum = 0.0f;
        for (int i = int(std::ceil(centre - radius)); i <= int(std::floor(centre + radius)); ++i) {
            const float weight = kernel(filter, (float(i) - centre) / widen);
            if (weight != 0.0f) {
                taps.push_back({i, weight});
                sum += weight;
            }
        }
        std::vector<Tap> kept;
        for (Tap tap : taps) {
            tap.weight /= sum;
            if (tap.index < 0 || tap.index >= sourceSize) {
                if (edge == ResampleEdge::Transparent)
                    continue;
                // Tiles flipped at every edge: period 2n, the second half mirrored.
                const int period = 2 * sourceSize;
                const int folded = ((tap.index % period) + period) % period;
                tap.index = folded < sourceSize ? folded : period - 1 - folded;
            }
            kept.push_back(tap);
        }
        result.push_back(std::move(kept));
    }
    return result;
}

} // namespace

QImage Resample(const QImage &source, QSize size, const QRect &visible, ResampleFilter filter,
                ResampleEdge edge, float opacity)
{
    QImage result(visible.size(), QImage::Format_ARGB32_Premultiplied);
    const auto columns =
        axisTaps(source.width(), size.width(), visible.left(), visible.right() + 1, filter, edge);
    const auto rows =
        axisTaps(source.height(), size.height(), visible.top(), visible.bottom() + 1, filter, edge);
    const int bytesPerPixel = source.depth() / 8;
    const bool hasAlpha = bytesPerPixel == 4;
    for (int y = 0; y < result.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            float sum[4] = {0, 0, 0, 0}; // blue, green, red, alpha
            for (const Tap &row : rows[y]) {
                const uchar *line = source.constScanLine(row.index);
                for (const Tap &column : columns[x]) {
                    const uchar *pixel = line + column.index * bytesPerPixel;
                    const float alpha = hasAlpha ? pixel[3] : 255.0f;
                    const float weight = row.weight * column.weight;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += weight * std::min<float>(pixel[c], alpha);
                    sum[3] += weight * alpha;
                }
            }
            const float alpha = std::clamp(sum[3] * opacity, 0.0f, 255.0f);
            auto channel = [&](int c) { return int(std::lround(std::clamp(sum[c] * opacity, 0.0f, alpha))); };
            out[x] = qRgba(channel(2), channel(1), channel(0), int(std::lround(alpha)));
        }
    }
    return result;
}
