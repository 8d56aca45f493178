#include "platform/window/HintWindow.h"

#include <gtest/gtest.h>

// A hint never covers the pointer: near the bottom it shows above, not pushed up under the pointer
// (which would hide it as soon as it appeared); near the right edge it moves left.
TEST(HintPosition, BelowThePointerOrAboveWhereTheScreenEndsAndNeverUnderIt)
{
    const QRect area(0, 0, 1024, 740); // a panel takes the screen's last 28 rows
    const QSize hint(200, 40);
    const struct
    {
        QPoint pointer;
        QPoint expected;
    } cases[] = {
        {{100, 100}, {100, 120}},  // room below
        {{100, 680}, {100, 700}},  // just room below: its bottom on the area's
        {{100, 681}, {100, 637}},  // one row short: above
        {{100, 735}, {100, 691}},  // at the bottom
        {{900, 300}, {824, 320}},  // at the right: moved left
        {{1000, 730}, {824, 686}}, // both
    };
    for (const auto &c : cases) {
        const QPoint at = HintPosition(c.pointer, hint, area);
        EXPECT_EQ(at, c.expected) << c.pointer.x() << "," << c.pointer.y();
        EXPECT_FALSE(QRect(at, hint).contains(c.pointer)) << "the hint covers the pointer";
        EXPECT_TRUE(area.contains(QRect(at, hint)));
    }
    // Taller than the area: from its top, whatever the pointer.
    EXPECT_EQ(HintPosition({10, 500}, QSize(100, 800), area), QPoint(10, 0));
}
