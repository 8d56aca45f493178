/*
 * Checks that system colours resolve to fixed values while a plain colour such as 0x123456 passes
 * through unchanged.
 */
#include "platform/system/Colors.h"

#include <gtest/gtest.h>

TEST(Colors, SystemColoursResolveToTheWindowsDefaults)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
    EXPECT_EQ(ColorToRGB(clBtnShadow), 0xA0A0A0);
    EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFF);
    EXPECT_EQ(ColorToRGB(clWindowText), 0x000000);
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
}
