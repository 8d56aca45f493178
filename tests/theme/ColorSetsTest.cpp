/*
 * Checks the colours that each palette type starts with and how a resolved palette is made from a
 * two-sided one. FXColorSets holds light and dark colours side by side; FXColorSet takes the side
 * chosen by a flag and keeps it as its own values. Colours are compared through HexColor, so a
 * mismatch prints in hex.
 */
#include "theme/ColorSets.h"

#include "support/Hex.h"

#include <QObject>
#include <gtest/gtest.h>

TEST(ColorSets, PlainAndInteriorDefaults)
{
    const FXColorSets plain(false);
    const FXColorSets interior(true);
    // The constructor flag shows only in the two backgrounds, so the values that both kinds share
    // are compared in one loop.
    for (const FXColorSets *sets : {&plain, &interior}) {
        EXPECT_FALSE(sets->Enabled);
        EXPECT_EQ(sets->Owner, nullptr);
        EXPECT_EQ(HexColor{sets->Accent}, HexColor{0xD47800});
        EXPECT_EQ(HexColor{sets->LightForeGround}, HexColor{0x1B1B1A});
        EXPECT_EQ(HexColor{sets->DarkForeGround}, HexColor{0xFFFFFF});
    }
    EXPECT_EQ(HexColor{plain.LightBackGround}, HexColor{0xF3F3F3});
    EXPECT_EQ(HexColor{plain.DarkBackGround}, HexColor{0x202020});
    EXPECT_EQ(HexColor{interior.LightBackGround}, HexColor{0xFBFBFB});
    EXPECT_EQ(HexColor{interior.DarkBackGround}, HexColor{0x2B2B2B});
}

TEST(ColorSets, ResolvedPaletteCopiesTheChosenSideOnce)
{
    FXColorSets sets(false);
    const FXColorSet dark(sets, true);
    const FXColorSet light(sets, false);
    // Both palettes exist by now, so these changes must not reach them: dark keeps 0xD47800 and
    // 0x202020, not clRed and clBlue.
    sets.Accent = clRed;
    sets.DarkBackGround = clBlue;

    EXPECT_EQ(HexColor{dark.Accent}, HexColor{0xD47800});
    EXPECT_EQ(HexColor{dark.BackGround}, HexColor{0x202020});
    EXPECT_EQ(HexColor{dark.ForeGround}, HexColor{0xFFFFFF});
    EXPECT_EQ(HexColor{light.BackGround}, HexColor{0xF3F3F3});
    EXPECT_EQ(HexColor{light.ForeGround}, HexColor{0x1B1B1A});
}

TEST(ColorSets, ResolvedPaletteConstructors)
{
    const FXColorSet fresh;
    EXPECT_EQ(HexColor{fresh.Accent}, HexColor{0xD47800});
    EXPECT_EQ(HexColor{fresh.BackGround}, HexColor{clBlack});
    EXPECT_EQ(HexColor{fresh.ForeGround}, HexColor{clBlack});

    // All nine bytes differ, so swapped arguments or channels would show up in the comparisons.
    const FXColorSet given(0x010203, 0x040506, 0x070809);
    EXPECT_EQ(HexColor{given.Accent}, HexColor{0x010203});
    EXPECT_EQ(HexColor{given.BackGround}, HexColor{0x040506});
    EXPECT_EQ(HexColor{given.ForeGround}, HexColor{0x070809});
}

TEST(ColorSets, CompleteSetsDefaults)
{
    const FXCompleteColorSets sets;
    EXPECT_FALSE(sets.Enabled);
    EXPECT_EQ(HexColor{sets.Accent}, HexColor{0xD47800});
    EXPECT_EQ(HexColor{sets.LightBackGround}, HexColor{0xF3F3F3});
    EXPECT_EQ(HexColor{sets.LightBackGroundInterior}, HexColor{0xFBFBFB});
    EXPECT_EQ(HexColor{sets.LightForeGround}, HexColor{0x1B1B1A});
    EXPECT_EQ(HexColor{sets.DarkBackGround}, HexColor{0x202020});
    EXPECT_EQ(HexColor{sets.DarkBackGroundInterior}, HexColor{0x2B2B2B});
    EXPECT_EQ(HexColor{sets.DarkForeGround}, HexColor{0xFFFFFF});
}

TEST(ColorSets, OnlyThePersistentBaseRecordsAnOwner)
{
    QObject owner;
    // The plain sets above start with a null Owner; here the pointer passed in is kept.
    EXPECT_EQ(FXPersistentColor(&owner).Owner, &owner);
}
