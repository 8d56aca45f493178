#include "theme/ColorArithmetic.h"

#include "support/Hex.h"

#include <gtest/gtest.h>

struct ShiftCase
{
    TColor clr;
    std::int32_t by;
    TColor expected;
};

TEST(ColorArithmetic, ShiftClampsEachChannelAndResolvesSystemColours)
{
    const ShiftCase cases[] = {
        {0x202020, -50, 0x000000},       {0xF3F3F3, 15, 0xFFFFFF},
        {0x0080FF, 10, 0x0A8AFF},                                         // red saturates alone, hue drifts
        {0xD77800, 50, 0xFFAA32},                                         // the brightened default accent
        {clBtnFace, 0, 0xF0F0F0},                                         // resolved to the system's RGB
        {clBtnFace, -16, 0xE0E0E0},      {0x123456, INT32_MAX, 0xFFFFFF}, // no overflow at the extremes
        {0x123456, INT32_MIN, 0x000000},
    };
    for (const ShiftCase &c : cases) {
        SCOPED_TRACE(testing::Message() << HexColor{c.clr} << " by " << c.by);
        EXPECT_EQ(HexColor{ChangeColorLight(c.clr, c.by)}, HexColor{c.expected});
        EXPECT_EQ(HexColor{ChangeColorSat(c.clr, c.by)}, HexColor{c.expected});
    }
}

TEST(ColorArithmetic, LightnessReadsRawBytes)
{
    EXPECT_EQ(GetColorLight(makeColor(150, 0, 0)), 50);
    EXPECT_EQ(GetColorLight(makeColor(150, 150, 150)), 150);
    EXPECT_EQ(GetColorLight(makeColor(255, 255, 254)), 254);
    EXPECT_EQ(GetColorLight(clBtnFace), 5); // low bytes 15, 0, 0 — not the resolved 0xF0F0F0
    EXPECT_EQ(GetColorSat(clWhite, 255), 255);
    EXPECT_EQ(GetColorSat(clRed, 255), 85);
    EXPECT_EQ(GetColorSat(clBtnFace, 255), 5);
    EXPECT_EQ(GetColorSat(clWhite, 100), 100);
    EXPECT_EQ(GetColorSat(clWhite, -100), -100);
}

TEST(ColorArithmetic, GreyTakesTheLightnessOfTheResolvedColour)
{
    EXPECT_EQ(HexColor{ClrGray(0x336699)}, HexColor{0x666666});
    EXPECT_EQ(HexColor{ClrGray(makeColor(255, 255, 254))}, HexColor{0xFEFEFE}); // the mean rounds down
    EXPECT_EQ(HexColor{ClrGray(clBtnFace)}, HexColor{0xF0F0F0}); // resolved, unlike GetColorLight
}

// The accent cache relies on GetColorSat(c, 255) being the floored mean; floating-point
// division must not drop any sum by one.
TEST(ColorArithmetic, SaturationOf255MatchesLightnessForEveryChannelSum)
{
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 3) {
                const TColor c = makeColor(r, g, b);
                ASSERT_EQ(GetColorSat(c, 255), GetColorLight(c)) << HexColor{c};
            }
}

TEST(ColorArithmetic, TextColourSwitchesAbove150)
{
    EXPECT_EQ(HexColor{GetTextColorFromBackground(makeColor(150, 150, 150))}, HexColor{0xF3F3F3});
    EXPECT_EQ(HexColor{GetTextColorFromBackground(makeColor(151, 151, 151))}, HexColor{0x202020});
    EXPECT_EQ(HexColor{GetTextColorFromBackground(0x202020)}, HexColor{0xF3F3F3});
    EXPECT_EQ(HexColor{GetTextColorFromBackground(0xF3F3F3)}, HexColor{0x202020});
}

struct BlendCase
{
    TColor color1, color2;
    std::uint8_t a;
    TColor expected;
};

TEST(ColorArithmetic, BlendWeightsAndFloors)
{
    const BlendCase cases[] = {
        {clWhite, clBlack, 100, 0xFEFEFE}, // rising channels stop one short
        {clBlack, clWhite, 100, 0x000000}, // falling channels are reached
        {clWhite, clBlack, 0, clBlack},     {0x123456, 0xABCDEF, 0, 0xABCDEF},
        {clWhite, clBlack, 50, 0x7F7F7F}, // weight 128
        {clWhite, clBlack, 10, 0x191919}, // 25.5 rounds to the even 26, not 25 (0x181818)
        {clWhite, clBlack, 30, 0x4B4B4B}, // 76.5 -> 76
        {clWhite, clBlack, 70, 0xB1B1B1}, // 178.5 -> 178
        {clBlack, clWhite, 50, 0x7F7F7F}, // 255 + floor(-255 * 128 / 256)
        {0x0000FF, 0xFF0000, 50, 0x7F007F}, {clBtnFace, clBlack, 100, 0xEFEFEF}, // system colours resolved
        {clWhite, clBlack, 255, 0x898989}, // weight 650 keeps its low byte, 138
    };
    for (const BlendCase &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << HexColor{c.color1} << " into " << HexColor{c.color2} << " at " << int(c.a));
        EXPECT_EQ(HexColor{ColorBlend(c.color1, c.color2, c.a)}, HexColor{c.expected});
    }
}
