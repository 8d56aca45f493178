/*
 * Checks colour conversion both ways: blue 212, green 120, red 0 make 0xD47800.
 */
#include "platform/graphics/QtColor.h"

#include <gtest/gtest.h>

TEST(QtColor, ConversionKeepsRedInTheLowByte)
{
    EXPECT_EQ(toQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(fromQColor(QColor(0, 120, 212)), 0xD47800);
}
