/*
 * Checks the pure layout calculation, without a widget, for four icon positions combined with
 * three alignments. One fixed set of sizes is fed in for each row, only the position and alignment
 * vary, and the six resulting coordinates are compared with the row's expectation.
 */
#include "button/ButtonLayout.h"

#include <gtest/gtest.h>

namespace {

using enum CPosition;
using enum TAlignment;

struct LayoutRow
{
    CPosition layout;
    TAlignment align;
    CButtonLayout expected;
};

// Names the failing combination by its enum numbers; without it GoogleTest would print the row as
// raw bytes.
void PrintTo(const LayoutRow &row, std::ostream *os)
{
    *os << "layout " << int(row.layout) << ", alignment " << int(row.align);
}

class ButtonLayoutTest : public ::testing::TestWithParam<LayoutRow>
{
};

// Odd sizes everywhere, so that each halved term shows its own truncation.
TEST_P(ButtonLayoutTest, PlacesCaptionSecondLineAndIcon)
{
    // Designated initializers must follow the order in which the struct declares its fields.
    const CButtonLayoutInput in{.W = 121,
                                .H = 41,
                                .WS = 10,
                                .SC = 5,
                                .TWidth = 51,
                                .THeight = 21,
                                .SWidth = 31,
                                .SHeight = 11,
                                .IWidth = 25,
                                .IHeight = 19,
                                .ImageLayout = GetParam().layout,
                                .Align = GetParam().align};
    // With the icon on the left and left alignment, it starts at 16 and the caption at 16 + 25 + 5
    // = 46, after the icon's width and the spacing. With the icon on top, it sits at 14 - 5 - 19 =
    // -10: the result is not clamped, so a position may lie outside the button.
    const CButtonLayout out = LayoutButton(in);
    const CButtonLayout &e = GetParam().expected;
    // Compared one by one and without stopping, so a failure shows every coordinate that is off.
    EXPECT_EQ(out.TLeft, e.TLeft);
    EXPECT_EQ(out.TTop, e.TTop);
    EXPECT_EQ(out.SLeft, e.SLeft);
    EXPECT_EQ(out.STop, e.STop);
    EXPECT_EQ(out.ILeft, e.ILeft);
    EXPECT_EQ(out.ITop, e.ITop);
}

// Fields: TLeft, TTop, SLeft, STop, ILeft, ITop.
INSTANTIATE_TEST_SUITE_P(LayoutsAndAlignments, ButtonLayoutTest,
                         ::testing::Values(LayoutRow{cpLeft, taLeftJustify, {46, 5, 46, 16, 16, 5}},
                                           LayoutRow{cpLeft, taRightJustify, {54, 5, 74, 16, 24, 5}},
                                           LayoutRow{cpLeft, taCenter, {47, 5, 45, 16, 17, 5}},
                                           LayoutRow{cpRight, taLeftJustify, {16, 5, 16, 16, 72, 5}},
                                           LayoutRow{cpRight, taRightJustify, {24, 5, 44, 16, 80, 5}},
                                           LayoutRow{cpRight, taCenter, {23, 5, 45, 16, 79, 5}},
                                           LayoutRow{cpTop, taLeftJustify, {16, 14, 16, 25, 16, -10}},
                                           LayoutRow{cpTop, taRightJustify, {54, 14, 74, 25, 80, -10}},
                                           LayoutRow{cpTop, taCenter, {35, 14, 45, 25, 48, -10}},
                                           LayoutRow{cpBottom, taLeftJustify, {16, -4, 16, 7, 16, 31}},
                                           LayoutRow{cpBottom, taRightJustify, {54, -4, 74, 7, 80, 31}},
                                           LayoutRow{cpBottom, taCenter, {35, -4, 45, 7, 48, 31}}));

} // namespace
