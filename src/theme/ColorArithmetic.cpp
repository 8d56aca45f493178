/*
 * Works on packed colours channel by channel: red, green and blue are taken apart, then shifted,
 * averaged or mixed. No state is kept between calls.
 */
#include "theme/ColorArithmetic.h"

#include <algorithm>
#include <cmath>

namespace {

int shiftChannel(int channel, std::int32_t by)
{
    // Summed in 64 bits, so that even an extreme shift cannot overflow before the clamp.
    return int(std::clamp<std::int64_t>(std::int64_t(channel) + by, 0, 255));
}

} // namespace

TColor ChangeColorLight(TColor clr, std::int32_t changeby)
{
    const TColor rgb = ColorToRGB(clr);
    return makeColor(shiftChannel(colorRed(rgb), changeby), shiftChannel(colorGreen(rgb), changeby),
                     shiftChannel(colorBlue(rgb), changeby));
}

TColor ChangeColorSat(TColor clr, std::int32_t perc)
{
    return ChangeColorLight(clr, perc);
}

std::int32_t GetColorLight(TColor clr)
{
    return (colorRed(clr) + colorGreen(clr) + colorBlue(clr)) / 3;
}

TColor ClrGray(TColor clr)
{
    // Resolved here because GetColorLight would average the raw bytes of a system colour.
    const std::int32_t m = GetColorLight(ColorToRGB(clr));
    return makeColor(m, m, m);
}

std::int32_t GetColorSat(TColor color, std::int32_t ofing)
{
    const double scaled = (colorRed(color) / 255.0 * ofing + colorGreen(color) / 255.0 * ofing +
                           colorBlue(color) / 255.0 * ofing) /
                          3;
    return std::int32_t(std::trunc(scaled));
}

TColor GetTextColorFromBackground(TColor BackGround)
{
    // A mean of exactly 150 still gets the light text.
    return GetColorLight(BackGround) > 150 ? 0x202020 : 0xF3F3F3;
}

TColor ColorBlend(TColor Color1, TColor Color2, std::uint8_t A)
{
    // Ties go to the even neighbour (the default rounding mode); only the low byte is kept.
    const int weight = int(std::nearbyint(A * 255 / 100.0)) & 0xFF;
    const TColor c1 = ColorToRGB(Color1);
    const TColor c2 = ColorToRGB(Color2);
    // An arithmetic right shift floors toward minus infinity, so the result stays within 0..255.
    const auto mix = [weight](int from, int to) { return to + (((from - to) * weight) >> 8); };
    return makeColor(mix(colorRed(c1), colorRed(c2)), mix(colorGreen(c1), colorGreen(c2)),
                     mix(colorBlue(c1), colorBlue(c2)));
}
