/*
 * Checks the functions that turn raw registry values into a dark flag and an accent colour. Each
 * test fills a MemoryRegistry and passes it to the function, which keeps no result between calls.
 * Missing values and values of the wrong type give the same defaults: a light theme and the accent
 * 0xD77800.
 */
#include "theme/SystemTheme.h"

#include "platform/system/MemoryRegistry.h"
#include "support/Hex.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

const QString appsUseLightTheme = QStringLiteral("AppsUseLightTheme");
const QString accentColor = QStringLiteral("AccentColor");

class SystemTheme : public testing::Test
{
protected:
    MemoryRegistry registry;
};

struct DarkCase
{
    std::optional<std::uint32_t> stored; // nullopt: missing
    bool dark;
};

TEST_F(SystemTheme, OnlyALightThemeValueOfOneMeansLight)
{
    // A missing value means light, while any stored number other than 1 means dark, so 2 and
    // 0xFFFFFFFF are dark just as 0 is.
    const DarkCase cases[] = {{std::nullopt, false}, {0, true}, {1, false}, {2, true}, {0xFFFFFFFF, true}};
    for (const DarkCase &c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        // The registry lives through the whole loop, so a missing case has to remove what an
        // earlier case may have stored.
        if (c.stored)
            registry.Set(PersonalizeKey, appsUseLightTheme, *c.stored);
        else
            registry.Remove(PersonalizeKey, appsUseLightTheme);
        EXPECT_EQ(GetAppsUseDarkTheme(registry), c.dark);
    }
}

TEST_F(SystemTheme, ValuesUnderOtherKeysAreNotTheSetting)
{
    registry.Set(DwmKey, appsUseLightTheme, 0);
    EXPECT_FALSE(GetAppsUseDarkTheme(registry));
}

struct AccentCase
{
    std::optional<std::uint32_t> stored;
    TColor plain;
    TColor brightened;
};

TEST_F(SystemTheme, AccentIsTheStoredValueModuloFF000000)
{
    // The modulo clears the top byte only from 0xFF000000 upwards: 0xFFD77800 becomes 0xD77800,
    // but 0x01203040 stays whole. Brightening adds 50 (0x32) to each channel, stops at 255 and
    // drops the top byte, so 0xD77800 gives 0xFFAA32 and 0x01203040 gives 0x526272.
    const AccentCase cases[] = {
        {std::nullopt, 0xD77800, 0xFFAA32},
        {0xFFD77800, 0xD77800, 0xFFAA32},
        {0xFF000000, 0x000000, 0x323232},
        {0x00FFFFFF, 0xFFFFFF, 0xFFFFFF},
        {0xFFFFFFFF, 0xFFFFFF, 0xFFFFFF},
        // Below 0xFF000000 the top byte survives; 0xFE... is a system colour (index 0xFF,
        // which has no colour and resolves to black) once brightened.
        {0xFEFFFFFF, TColor(0xFEFFFFFF), 0x323232},
        {0x01203040, 0x01203040, 0x526272},
    };
    for (const AccentCase &c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        if (c.stored)
            registry.Set(DwmKey, accentColor, *c.stored);
        else
            registry.Remove(DwmKey, accentColor);
        EXPECT_EQ(HexColor{GetAccentColor(registry, false)}, HexColor{c.plain});
        EXPECT_EQ(HexColor{GetAccentColor(registry, true)}, HexColor{c.brightened});
    }
}

// A value of another type must not raise from the monitor's timer; it reads as missing.
TEST_F(SystemTheme, WrongTypeCountsAsMissing)
{
    registry.SetWrongType(PersonalizeKey, appsUseLightTheme);
    registry.SetWrongType(DwmKey, accentColor);
    EXPECT_FALSE(GetAppsUseDarkTheme(registry));
    EXPECT_EQ(HexColor{GetAccentColor(registry, false)}, HexColor{0xD77800});
    EXPECT_EQ(HexColor{GetAccentColor(registry, true)}, HexColor{0xFFAA32});
}

TEST_F(SystemTheme, EveryCallReadsAnew)
{
    GetAppsUseDarkTheme(registry);
    GetAccentColor(registry, true);
    GetAccentColor(registry, false);
    // One read for each call, even for the two accent calls in a row.
    EXPECT_EQ(registry.ReadCount(), 3);
}

TEST(KernelVersion, ReportsWindows10HereSoTheCustomTitleBarIsOn)
{
    EXPECT_FLOAT_EQ(GetNTKernelVersion(), 10.0f);
}

} // namespace
