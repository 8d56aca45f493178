// The look computed from its inputs alone, without a widget.

#include "button/ButtonLook.h"
#include "support/Hex.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using enum CButtonState;

// One row of the table: arrange edits the common starting look and inputs in place, and expect
// checks what Restyled returns for them. A row therefore states only how it differs from that
// start.
struct LookCase
{
    const char *name;
    std::function<void(CButtonLook &, CLookInputs &)> arrange;
    std::function<void(const CButtonLook &)> expect;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure;
// without it the message would show raw bytes. It must stay in the namespace of LookCase.
void PrintTo(const LookCase &c, std::ostream *os)
{
    *os << c.name;
}

class RestyledTest : public ::testing::TestWithParam<LookCase>
{
};

// A custom look with its own body colours and a frame of its own colour, on a form and a parent
// of other colours, with the default accent colour at hand.
TEST_P(RestyledTest, TakesEachInputInItsOrder)
{
    CButtonLook look;
    // Without an accent the body colours set below survive, so a row that wants the accent has to
    // ask for it.
    look.Accent = CAccentColor::acNone;
    // The inner braces fill the three state colours and the value after them fills BLine. All four
    // differ, so a failed check shows where a colour came from.
    look.Colors = {{.Enter = 0x020202, .Leave = 0x010101, .Down = 0x030303}, 0x040404};
    look.ParentColor = false;
    look.Pen.Color = 0x010203;
    look.Animations.FASpeed = 10;
    look.Animations.FadeAnimation = true;
    // The three inputs differ from each other and from the pen colour, so the resulting frame
    // colour reveals its source.
    CLookInputs in{.AccentColor = 0xD77800, .FormColor = 0x112233, .ParentBackground = 0x445566};
    GetParam().arrange(look, in);
    GetParam().expect(Restyled(look, in));
}

const LookCase lookCases[] = {
    {"NoAccentKeepsTheBodyColours", [](CButtonLook &, CLookInputs &) {},
     [](const CButtonLook &l) {
         EXPECT_COLOR(l.Colors.Leave, 0x010101);
         EXPECT_COLOR(l.Colors.BLine, 0x040404);
         EXPECT_COLOR(l.Pen.Color, 0x010203);
     }},
    {"TheAccentGivesTheBodyColours", [](CButtonLook &l, CLookInputs &) { l.Accent = CAccentColor::acAccent; },
     [](const CButtonLook &l) {
         // Read per channel, 0xD77800 plus 15 is 0xE6870F. Enter adds 40, where 0xE6 stops at
         // 0xFF; Down takes off 40, where 0x0F stops at 0.
         EXPECT_COLOR(l.Colors.Leave, 0xE6870F);
         EXPECT_COLOR(l.Colors.Enter, 0xFFAF37);
         EXPECT_COLOR(l.Colors.Down, 0xBE5F00);
         EXPECT_COLOR(l.Colors.BLine, 0xBE5F00);
     }},
    {"WithoutAccentAPresetColourGivesTheBodyColours",
     [](CButtonLook &l, CLookInputs &) {
         l.Preset.Kind = CButtonPreset::cbprFluent;
         l.Preset.Color = 0x336699;
     },
     [](const CButtonLook &l) {
         EXPECT_COLOR(l.Colors.Leave, 0x336699);
         // A preset colour is used for Leave as it is, without the accent's shift of 15. Enter and
         // Down are again 40 away: 0x33 becomes 0x5B and 0x0B.
         EXPECT_COLOR(l.Colors.Enter, 0x5B8EC1);
         EXPECT_COLOR(l.Colors.Down, 0x0B3E71);
     }},
    {"APresetsOwnColoursBeatTheAccent",
     [](CButtonLook &l, CLookInputs &) {
         l.Accent = CAccentColor::acAccent;
         l.Preset.Kind = CButtonPreset::cbprFluentGray;
     },
     [](const CButtonLook &l) {
         EXPECT_COLOR(l.Colors.Leave, 0x4E4E4E);
         EXPECT_COLOR(l.Colors.BLine, 0xBE5F00) << "the one colour the preset leaves";
     }},
    {"TheSyncedGlobalPresetReplacesTheButtonsOwn",
     [](CButtonLook &, CLookInputs &in) { in.Global = {.Sync = true, .Kind = CButtonPreset::cbprMetro}; },
     [](const CButtonLook &l) {
         EXPECT_EQ(l.Preset.Kind, CButtonPreset::cbprMetro);
         EXPECT_COLOR(l.Preset.Color, clBlue);
         // The roundness of 0 proves that the preset was applied and not merely recorded in Kind;
         // an untouched look has 10.
         EXPECT_EQ(l.RoundAmount, 0);
     }},
    {"AButtonMayIgnoreTheGlobalPreset",
     [](CButtonLook &l, CLookInputs &in) {
         in.Global = {.Sync = true, .Kind = CButtonPreset::cbprMetro};
         l.Preset.IgnoreGlobalSync = true;
     },
     [](const CButtonLook &l) {
         EXPECT_EQ(l.Preset.Kind, CButtonPreset::cbprCustom);
         EXPECT_EQ(l.RoundAmount, 10);
     }},
    {"ApplyOnceReturnsToCustom",
     [](CButtonLook &l, CLookInputs &) {
         l.Preset.Kind = CButtonPreset::cbprMetro;
         l.Preset.ApplyOnce = true;
     },
     [](const CButtonLook &l) {
         // Kind falls back, but what the preset changed stays, as the roundness of 0 shows.
         EXPECT_EQ(l.Preset.Kind, CButtonPreset::cbprCustom);
         EXPECT_EQ(l.RoundAmount, 0);
     }},
    {"ASyncedFrameTakesTheFormsColour", [](CButtonLook &l, CLookInputs &) { l.Pen.FormSyncedColor = true; },
     [](const CButtonLook &l) { EXPECT_COLOR(l.Pen.Color, 0x112233); }},
    {"WithParentColorTheFrameTakesTheParentsColour",
     [](CButtonLook &l, CLookInputs &) { l.ParentColor = true; },
     [](const CButtonLook &l) { EXPECT_COLOR(l.Pen.Color, 0x445566); }},
    {"AFluentPresetSyncsTheFrameWithTheForm",
     [](CButtonLook &l, CLookInputs &) { l.Preset.Kind = CButtonPreset::cbprFluent; },
     [](const CButtonLook &l) {
         EXPECT_TRUE(l.ParentColor);
         // ParentColor is on too, yet the frame has the form's 0x112233 and not the parent's
         // 0x445566: syncing with the form wins.
         EXPECT_COLOR(l.Pen.Color, 0x112233);
     }},
    {"TheSecondLineTakesTheCaptionColourAtTheFadeStep",
     [](CButtonLook &l, CLookInputs &in) {
         l.SubTextEnabled = true;
         l.TextColors = {{.Enter = clWhite, .Leave = clBlack, .Down = clBlack}, clBlack};
         // Step 5 of the FASpeed of 10 is halfway from black to white: 255 x 5 / 10 = 127.5, cut
         // to 127, which is 0x7F in each channel.
         l.Animations.TimeProg = 5;
         in.Fade = {.From = mbsLeave, .To = mbsEnter};
     },
     [](const CButtonLook &l) { EXPECT_COLOR(l.SubTextFont.Color(), 0x7F7F7F); }},
    {"ADisabledFlatButtonsSecondLineTakesTheDisabledCaptionColour",
     [](CButtonLook &l, CLookInputs &in) {
         l.SubTextEnabled = true;
         l.FlatButton = true;
         l.TextColors.BLine = 0x0A0B0C;
         in.Enabled = false;
     },
     [](const CButtonLook &l) { EXPECT_COLOR(l.SubTextFont.Color(), 0x0A0B0C); }},
};

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RestyledTest, ::testing::ValuesIn(lookCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
