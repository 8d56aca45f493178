/*
 * Checks the twelve title bar colours that PrepareCustomTitleBar derives from a background and a
 * foreground, and that it changes none while system colours are on. Both tests read the bar
 * through titleBarColors() and compare by position, so the order there and in the expected list
 * must agree.
 */
#include "fluent/TitleBarColors.h"
#include "platform/window/Form.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The twelve colours in the order they are set.
std::array<TColor, 12> titleBarColors(const TTitleBar &bar)
{
    return {bar.BackgroundColor(),
            bar.InactiveBackgroundColor(),
            bar.ButtonBackgroundColor(),
            bar.ButtonHoverBackgroundColor(),
            bar.ButtonInactiveBackgroundColor(),
            bar.ButtonPressedBackgroundColor(),
            bar.ForegroundColor(),
            bar.ButtonForegroundColor(),
            bar.ButtonHoverForegroundColor(),
            bar.InactiveForegroundColor(),
            bar.ButtonInactiveForegroundColor(),
            bar.ButtonPressedForegroundColor()};
}

struct Case
{
    const char *name;
    TColor background;
    TColor foreground;
    // Hover colours lie 15 per channel from their base, the pressed background and shiftedFore 30.
    // Each base is shifted by its own lightness, darker from 100 up and lighter below: 0x64 (100)
    // gives 0x55 and 0x46, 0x63 (99) gives 0x72 and 0x81.
    TColor hoverBack, pressedBack, hoverFore, shiftedFore;
};

} // namespace

TEST(PrepareCustomTitleBar, DerivesTheTwelveColours)
{
    const Case cases[] = {
        {"dark theme", 0x202020, 0xFFFFFF, 0x2F2F2F, 0x3E3E3E, 0xF0F0F0, 0xE1E1E1},
        {"light theme", 0xF3F3F3, 0x1B1B1A, 0xE4E4E4, 0xD5D5D5, 0x2A2A29, 0x393938},
        {"lightness 100 counts as light", 0x646464, 0x636363, 0x555555, 0x464646, 0x727272, 0x818181},
        {"lightness 99 counts as dark", 0x636363, 0x646464, 0x727272, 0x818181, 0x555555, 0x464646},
        {"both light: everything darkened", 0xF0F0F0, 0xC8C8C8, 0xE1E1E1, 0xD2D2D2, 0xB9B9B9, 0xAAAAAA},
        {"channels clamp: pure blue", 0xFF0000, 0x000000, 0xFF0F0F, 0xFF1E1E, 0x0F0F0F, 0x1E1E1E},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TForm form;
        // Needed before the call, which would otherwise leave the bar unchanged, as the next test
        // shows.
        form.CustomTitleBar().SetSystemColors(false);
        PrepareCustomTitleBar(form, c.background, c.foreground);
        // shiftedFore serves three entries: inactive, inactive button and pressed button.
        const std::array<TColor, 12> expected = {c.background, c.background,  c.background,  c.hoverBack,
                                                 c.background, c.pressedBack, c.foreground,  c.foreground,
                                                 c.hoverFore,  c.shiftedFore, c.shiftedFore, c.shiftedFore};
        const std::array<TColor, 12> actual = titleBarColors(form.CustomTitleBar());
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(actual[i], expected[i]) << "colour " << i + 1 << ": " << HexColor{actual[i]}
                                              << ", expected " << HexColor{expected[i]};
    }
}

TEST(PrepareCustomTitleBar, IgnoredWhileTheTitleBarUsesSystemColours)
{
    // Left as constructed: the test relies on a new form using system colours.
    TForm form;
    const auto before = titleBarColors(form.CustomTitleBar());
    PrepareCustomTitleBar(form, 0x202020, 0xFFFFFF);
    EXPECT_EQ(titleBarColors(form.CustomTitleBar()), before);
}
