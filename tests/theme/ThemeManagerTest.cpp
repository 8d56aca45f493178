/*
 * Follows a theme change from the registry through an FXThemeManager to the open windows. The
 * tests alter a registry value, call RegMonitorProc by hand in place of the timer, and then look
 * at the manager's colours and at how often each ThemedWindow was updated. SetDarkMode,
 * SetDarkTheme and UpdateSettings are the direct ways in. Most tests use an in-memory registry;
 * the last fixture goes through a real file.
 */
#include "theme/ThemeManager.h"

#include "platform/system/MemoryRegistry.h"
#include "platform/system/Registry.h"
#include "support/Hex.h"
#include "theme/SystemTheme.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString appsUseLightTheme = QStringLiteral("AppsUseLightTheme");
const QString accentColor = QStringLiteral("AccentColor");

// A top-level window that counts the theme updates it receives.
class ThemedWindow : public QWidget, public FXControl
{
public:
    bool IsContainer() override { return true; }
    void UpdateTheme(bool UpdateChildren) override
    {
        ++updates;
        withChildren = UpdateChildren;
        // QPointer turns null once its window is gone, so a later update deletes a null pointer,
        // which does nothing.
        delete victim.data();
    }

    int updates = 0;
    bool withChildren = false;
    QPointer<QWidget> victim; // a window this one closes when it applies the theme
};

class ThemeManagerTest : public testing::Test
{
protected:
    // The stored value says whether apps use the light theme, so dark is written as 0 and light as
    // 1.
    void SetSystemDark(bool dark) { registry.Set(PersonalizeKey, appsUseLightTheme, dark ? 0 : 1); }

    MemoryRegistry registry;
};

TEST_F(ThemeManagerTest, StartsFromTheSystemSettingsWithoutTellingAnyone)
{
    SetSystemDark(true);
    registry.Set(DwmKey, accentColor, 0xFF000000);
    // The window exists before the manager, so an update sent during construction would be
    // counted.
    ThemedWindow window;
    const FXThemeManager manager{registry};

    EXPECT_TRUE(manager.DarkTheme());
    EXPECT_EQ(manager.DarkThemeMode(), FXDarkSetting::fdsAuto);
    // The stored accent is black, and the manager brightens it by 50 (0x32) on each channel.
    EXPECT_EQ(HexColor{manager.AccentColor()}, HexColor{0x323232});
    EXPECT_EQ(HexColor{manager.SystemControlColor.Accent}, HexColor{0x323232});
    EXPECT_EQ(HexColor{manager.ControlColors.BackGround}, HexColor{0x202020});
    EXPECT_EQ(HexColor{manager.ControlColors.ForeGround}, HexColor{0xFFFFFF});
    EXPECT_EQ(HexColor{manager.ThemeColors.Accent}, HexColor{0x323232});
    EXPECT_EQ(HexColor{manager.ToolTip.DarkBackGroundInterior}, HexColor{0x2B2B2B});
    EXPECT_EQ(window.updates, 0);
}

TEST_F(ThemeManagerTest, ASystemSwitchReachesEveryThemeAwareWindowOnce)
{
    SetSystemDark(false);
    FXThemeManager manager{registry};
    ThemedWindow first, second;
    // This window has no FXControl base, so the manager must pass over it without treating it as
    // one.
    QWidget plain;

    SetSystemDark(true);
    manager.RegMonitorProc();
    // The second tick finds the theme already in force, which is why each count below is 1 and not
    // 2.
    manager.RegMonitorProc();

    EXPECT_TRUE(manager.DarkTheme());
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(second.updates, 1);
    EXPECT_TRUE(first.withChildren);
    EXPECT_EQ(HexColor{manager.ControlColors.BackGround}, HexColor{0x202020});
    EXPECT_EQ(HexColor{manager.ControlColors.ForeGround}, HexColor{0xFFFFFF});
    EXPECT_EQ(HexColor{manager.ControlColors.Accent}, HexColor{0xFFAA32});

    SetSystemDark(false);
    manager.RegMonitorProc();
    EXPECT_EQ(first.updates, 2);
    EXPECT_EQ(HexColor{manager.ControlColors.BackGround}, HexColor{0xF3F3F3});
    EXPECT_EQ(HexColor{manager.ControlColors.ForeGround}, HexColor{0x1B1B1A});
}

// Whichever window is updated first closes the other; the closed one must not be touched.
TEST_F(ThemeManagerTest, AWindowClosedDuringTheUpdateIsSkipped)
{
    FXThemeManager manager{registry};
    // Allocated on the heap because one window deletes the other; the raw pointers may dangle
    // after the update, so the watchers tell which one is left.
    auto *first = new ThemedWindow;
    auto *second = new ThemedWindow;
    first->victim = second;
    second->victim = first;
    const QPointer<ThemedWindow> watchFirst(first), watchSecond(second);

    manager.SetDarkTheme(!manager.DarkTheme());

    // Exactly one watcher must be null: if both were, neither window survived, and if neither was,
    // no window was closed.
    ASSERT_NE(watchFirst.isNull(), watchSecond.isNull());
    const ThemedWindow *survivor = watchFirst ? first : second;
    EXPECT_EQ(survivor->updates, 1);
    delete survivor;
}

TEST_F(ThemeManagerTest, ForcedModesIgnoreTheSystemUntilAutoReturns)
{
    SetSystemDark(false);
    FXThemeManager manager{registry};
    ThemedWindow window;

    manager.SetDarkMode(FXDarkSetting::fdsForceDark);
    EXPECT_TRUE(manager.DarkTheme());
    EXPECT_EQ(window.updates, 1);

    manager.RegMonitorProc(); // the system still says light
    EXPECT_TRUE(manager.DarkTheme());
    EXPECT_EQ(window.updates, 1);

    manager.SetDarkMode(FXDarkSetting::fdsForceLight);
    // The system turns dark while light is forced. The tick must not act on it, so the second
    // update is the one from the switch to forced light.
    SetSystemDark(true);
    manager.RegMonitorProc();
    EXPECT_FALSE(manager.DarkTheme());
    EXPECT_EQ(window.updates, 2);

    manager.SetDarkMode(FXDarkSetting::fdsAuto); // nothing at once ...
    EXPECT_FALSE(manager.DarkTheme());
    EXPECT_EQ(window.updates, 2);
    manager.RegMonitorProc(); // ... the next tick follows the system
    EXPECT_TRUE(manager.DarkTheme());
    EXPECT_EQ(window.updates, 3);
}

TEST_F(ThemeManagerTest, SettingTheValueInForceUpdatesNothing)
{
    SetSystemDark(true);
    FXThemeManager manager{registry};
    ThemedWindow window;
    // Constructing the manager has already read the registry, so the count is compared with this
    // starting point and not with zero.
    const int reads = registry.ReadCount();

    manager.SetDarkTheme(true);
    // Dark is already in force, so forcing it must not trigger an update even though the mode was
    // automatic until now.
    manager.SetDarkMode(FXDarkSetting::fdsForceDark);

    EXPECT_EQ(window.updates, 0);
    EXPECT_EQ(registry.ReadCount(), reads); // the colours were not rebuilt either
}

// The tick watches the app theme only; a new accent arrives with the next UpdateSettings.
TEST_F(ThemeManagerTest, AccentChangesWaitForTheNextColourUpdate)
{
    FXThemeManager manager{registry};
    ThemedWindow window;
    // Stored after the manager has taken the default accent, whose brightened form is 0xFFAA32.
    registry.Set(DwmKey, accentColor, 0xFF000000);

    manager.RegMonitorProc();
    EXPECT_EQ(HexColor{manager.AccentColor()}, HexColor{0xFFAA32});
    EXPECT_EQ(window.updates, 0);

    manager.UpdateSettings();
    EXPECT_EQ(HexColor{manager.AccentColor()}, HexColor{0x323232});
    EXPECT_EQ(HexColor{manager.ThemeColors.Accent}, HexColor{0x323232});
    EXPECT_EQ(window.updates, 1);
}

TEST_F(ThemeManagerTest, ExtractColorFollowsTheManagersTheme)
{
    FXThemeManager manager{registry};

    FXColorSets colors(true);
    // Differs from the manager's own accent, so the result shows that the colour comes from the
    // set passed in.
    colors.Accent = 0x123456;
    struct Case
    {
        FXColorType type;
        TColor dark, light;
    };
    // The theme picks the side for foreground and background. The accent has no sides, and
    // fctContent gives black in both modes.
    const Case cases[] = {
        {FXColorType::fctForeground, 0xFFFFFF, 0x1B1B1A},
        {FXColorType::fctAccent, 0x123456, 0x123456},
        {FXColorType::fctBackGround, 0x2B2B2B, 0xFBFBFB},
        {FXColorType::fctContent, clBlack, clBlack},
    };
    // The expected side follows from the forced mode alone, so the system setting plays no part
    // here.
    for (const FXDarkSetting mode : {FXDarkSetting::fdsForceDark, FXDarkSetting::fdsForceLight}) {
        manager.SetDarkMode(mode);
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " mode " << int(mode));
            const TColor expected = mode == FXDarkSetting::fdsForceDark ? c.dark : c.light;
            EXPECT_EQ(HexColor{manager.ExtractColor(colors, c.type)}, HexColor{expected});
        }
    }
}

// Two managers share nothing: each has its own theme, mode, settings and accent cache.
TEST_F(ThemeManagerTest, TwoManagersKeepTheirOwnState)
{
    SetSystemDark(false);
    registry.Set(DwmKey, accentColor, 0xFF112233);
    MemoryRegistry otherRegistry;
    // The second registry is empty, so its manager starts light and with the default accent.
    FXThemeManager first{registry}, second{otherRegistry};

    first.SetDarkMode(FXDarkSetting::fdsForceDark);
    EXPECT_TRUE(first.DarkTheme());
    EXPECT_FALSE(second.DarkTheme());
    EXPECT_EQ(second.DarkThemeMode(), FXDarkSetting::fdsAuto);

    otherRegistry.Set(PersonalizeKey, appsUseLightTheme, 0);
    second.RegMonitorProc();
    EXPECT_TRUE(second.DarkTheme());
    second.SetDarkMode(FXDarkSetting::fdsForceLight);
    EXPECT_TRUE(first.DarkTheme());

    // 0x11, 0x22 and 0x33 each gain 0x32, which gives 0x435465. The accent cache below returns the
    // stored colour without that brightening.
    EXPECT_EQ(HexColor{first.AccentColor()}, HexColor{0x435465});
    EXPECT_EQ(HexColor{second.AccentColor()}, HexColor{0xFFAA32});
    EXPECT_COLOR(first.Accents().GetAccentColor(CAccentColor::acAccent), 0x112233);
    EXPECT_COLOR(second.Accents().GetAccentColor(CAccentColor::acAccent), 0xD77800);
}

// The whole path a user takes to force a theme: the file named by QUORVEL_REGISTRY, edited while the
// program runs, is seen at the monitor's next tick (the smoke test watches the real 100 ms timer).
class RegistryFileSwitch : public testing::Test
{
protected:
    // Runs after the members are built, so path is ready, and before the test body creates its
    // Registry.
    void SetUp() override { qputenv("QUORVEL_REGISTRY", path.toLocal8Bit()); }
    // Unset again so that tests run later in the same process do not pick up this temporary file.
    void TearDown() override { qunsetenv("QUORVEL_REGISTRY"); }

    // A failed ASSERT here leaves only this helper; the calling test carries on.
    void WriteLightTheme(int value)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(
            "[Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize\\]\nAppsUseLightTheme=" +
            QByteArray::number(value) + "\n");
        // A later time stamp for every edit, however quickly the test makes them; flushed first, or
        // the buffered write would stamp the file again when it is closed.
        ASSERT_TRUE(file.flush());
        // The counter gives offsets of 1, 2 and 3 seconds, so edits made within the same instant
        // still get different, rising time stamps.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(++edits),
                                     QFileDevice::FileModificationTime));
    }

    QTemporaryDir dir;
    // Built from dir, which must therefore be declared first; the directory is removed when the
    // fixture is destroyed.
    QString path = dir.filePath(QStringLiteral("registry.ini"));
    int edits = 0;
};

TEST_F(RegistryFileSwitch, ARunningManagerFollowsTheFile)
{
    // Written before the manager exists so that it starts light and the next edit is a real
    // change.
    WriteLightTheme(1);
    Registry settings;
    FXThemeManager manager{settings};
    ThemedWindow window;
    ASSERT_FALSE(manager.DarkTheme());

    WriteLightTheme(0);
    manager.RegMonitorProc();
    EXPECT_TRUE(manager.DarkTheme());
    EXPECT_EQ(window.updates, 1);

    // The file is unchanged since the last tick, so the manager finds the theme it already has.
    manager.RegMonitorProc(); // no edit, no update
    EXPECT_EQ(window.updates, 1);

    WriteLightTheme(1);
    manager.RegMonitorProc();
    EXPECT_FALSE(manager.DarkTheme());
    EXPECT_EQ(window.updates, 2);
}

} // namespace
