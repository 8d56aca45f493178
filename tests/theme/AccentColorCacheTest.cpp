/*
 * Drives an AccentColorCache with an in-memory registry and a clock that the tests set by hand.
 * Each query lets the cache decide by that clock whether to read the registry again, and ReadCount
 * shows whether it did. The first tests check the colour given for each kind of accent, the later
 * ones when a cached value is renewed.
 */
#include "theme/AccentColorCache.h"

#include "platform/system/MemoryRegistry.h"
#include "support/Hex.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

const QString dwmKey = QStringLiteral("Software\\Microsoft\\Windows\\DWM\\");
const QString accentName = QStringLiteral("AccentColor");

// No accent colour stored, and a cache on a clock that stands still until the test moves it.
class AccentColorTest : public ::testing::Test
{
protected:
    TColor GetAccentColor(CAccentColor accent) { return cache.GetAccentColor(accent); }

    MemoryRegistry registry;
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(12, 0), QTimeZone::utc());
    // The lambda reads now at each call, so assigning now moves the clock of a cache that already
    // exists. Members initialise in declaration order, so registry and now must stay above cache.
    AccentColorCache cache{registry, [this] { return now; }};
};

TEST_F(AccentColorTest, WithoutAStoredValueTheDefaultAccentIsUsedForBoth)
{
    EXPECT_COLOR(GetAccentColor(CAccentColor::acAccent), 0xD77800);
    // Its mean, 111, already lies inside 110..155.
    EXPECT_COLOR(GetAccentColor(CAccentColor::acAccentAdjust), 0xD77800);
    EXPECT_COLOR(GetAccentColor(CAccentColor::acAccentCustom), 0xC57517);
    EXPECT_COLOR(GetAccentColor(CAccentColor::acNone), 0xD47800);
}

struct StoredAccent
{
    quint32 stored;
    TColor accent;
    TColor adjusted;
};

class StoredAccentTest : public AccentColorTest, public ::testing::WithParamInterface<StoredAccent>
{
};

TEST_P(StoredAccentTest, GivesTheAccentAndItsAdjustedForm)
{
    // Stored before the first query, because an earlier query would start the thirty seconds and
    // leave this value unseen until they had passed.
    registry.Set(dwmKey, accentName, GetParam().stored);
    EXPECT_COLOR(GetAccentColor(CAccentColor::acAccent), GetParam().accent);
    EXPECT_COLOR(GetAccentColor(CAccentColor::acAccentAdjust), GetParam().adjusted);
}

// The accent is the low three bytes: 0xFFD77800 gives 0xD77800. Adjusting shifts every channel by
// the same amount, for white 155 - 255 = -100, so 0xFF becomes 0x9B.
INSTANTIATE_TEST_SUITE_P(Values, StoredAccentTest,
                         ::testing::Values(StoredAccent{0xFFD77800, 0xD77800, 0xD77800},
                                           // white is darkened to a mean of 155
                                           StoredAccent{0x00FFFFFF, 0xFFFFFF, 0x9B9B9B},
                                           // a dark accent, mean 20, is lightened by 90
                                           StoredAccent{0xFF141414, 0x141414, 0x6E6E6E},
                                           // the bounds themselves are left alone
                                           StoredAccent{0xFF6E6E6E, 0x6E6E6E, 0x6E6E6E},
                                           StoredAccent{0xFF9B9B9B, 0x9B9B9B, 0x9B9B9B}));

TEST_F(AccentColorTest, AValueOfAnotherTypeCountsAsMissing)
{
    registry.SetWrongType(dwmKey, accentName);
    EXPECT_COLOR(GetAccentColor(CAccentColor::acAccent), 0xD77800);
}

TEST_F(AccentColorTest, ReadsTheRegistryOnceWithinThirtySeconds)
{
    registry.Set(dwmKey, accentName, 0xFF112233);
    GetAccentColor(CAccentColor::acAccent);
    registry.Set(dwmKey, accentName, 0xFF445566);
    // Exactly 30 seconds still counts as fresh, so the old colour comes back although the registry
    // has changed; the one second added below crosses the limit.
    now = now.addSecs(30);
    EXPECT_COLOR(GetAccentColor(CAccentColor::acAccent), 0x112233);
    EXPECT_EQ(registry.ReadCount(), 1);

    now = now.addSecs(1);
    EXPECT_COLOR(GetAccentColor(CAccentColor::acAccent), 0x445566);
    EXPECT_EQ(registry.ReadCount(), 2);
}

TEST_F(AccentColorTest, AClockSetBackMoreThanThirtySecondsRefreshesToo)
{
    GetAccentColor(CAccentColor::acNone);
    now = now.addSecs(-29);
    GetAccentColor(CAccentColor::acNone);
    EXPECT_EQ(registry.ReadCount(), 1);
    // The steps add up: -29 and then -2 put the clock 31 seconds before the last refresh.
    now = now.addSecs(-2);
    GetAccentColor(CAccentColor::acNone);
    EXPECT_EQ(registry.ReadCount(), 2);
}

// Each cache keeps its own last refresh and asks its own clock.
TEST_F(AccentColorTest, EachCacheRefreshesByItsOwnClock)
{
    QDateTime otherNow = now;
    AccentColorCache other(registry, [&otherNow] { return otherNow; });
    EXPECT_FALSE(other.LastCheck().has_value());
    GetAccentColor(CAccentColor::acAccent);
    EXPECT_FALSE(other.LastCheck().has_value()) << "a refresh of one cache is not the other's";
    other.GetAccentColor(CAccentColor::acAccent);
    EXPECT_EQ(registry.ReadCount(), 2);

    registry.Set(dwmKey, accentName, 0xFF112233);
    // Only other's clock moves, so the third read is its own, and the fixture's cache still
    // answers with the default it read earlier.
    otherNow = otherNow.addSecs(31);
    EXPECT_COLOR(other.GetAccentColor(CAccentColor::acAccent), 0x112233);
    EXPECT_COLOR(GetAccentColor(CAccentColor::acAccent), 0xD77800) << "this cache's clock stood still";
    EXPECT_EQ(registry.ReadCount(), 3);
}

} // namespace
