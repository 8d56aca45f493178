/*
 * Checks what applying a preset does to a button: which settings a kind writes and which it leaves
 * as they were. One parameterised test sets two buttons to the same baseline, applies the preset
 * of a table row to one of them and compares the two, so a setting that must not change is checked
 * like one that must. The tests after it take one rule each: colours derived from the preset
 * colour while the accent is off, the global preset, single application and repainting. Colours
 * are TColor values with blue in the high byte and red in the low one, so 0x336699 has a red of
 * 0x99.
 */
#include "ButtonFixture.h"

#include <array>
#include <optional>

namespace {

using enum CButtonPreset;
using enum CButtonAnimateEngine;
template <typename T> using Keep = std::optional<T>; // empty: the preset leaves the value alone
// Fills a place in a colour array that cannot be skipped: {keep, keep, clBlack, clWhite} leaves
// Leave and Enter alone. A named field that a kind does not write is simply left out of its row.
constexpr std::nullopt_t keep = std::nullopt;

// A button whose every value differs from what any preset writes, so that a value a preset
// leaves alone shows as this baseline.
void setBaseline(CButton &b)
{
    b.SetEnableSubText(true);
    // The kinds in the table all write ShowCaption true and FlatComplete false, so these opposite
    // values show whether a preset ran at all.
    b.SetShowCaption(false);
    b.SetFlatComplete(true);
    b.SetParentColor(true);
    b.SetIcon(CButtonIcon::cicYes);
    b.SetRoundVal(7);
    b.SetFlatnes(true);
    b.SetTransparent(true);
    // A new font rather than the button's own. Italic is a style that no row asks for, which tells
    // a kept style from both bold and plain.
    TFont font;
    font.SetName(QStringLiteral("Baseline"));
    font.SetSize(20);
    font.SetStyle(TFontStyle::fsItalic);
    b.SetFont(font);
    // Starts from the button's own font so that only the size changes; 13 differs from the 8 that
    // the cbprAeroLink row expects.
    TFont subTextFont = b.SubTextFont();
    subTextFont.SetSize(13);
    b.SetSubFont(subTextFont);
    CButtonUnderLine underLine;
    underLine.SetUline(true);
    underLine.SetULRound(false);
    underLine.SetUlThick(9);
    b.SetUnderLine(underLine);
    CButtonAnimations a = b.Animations();
    a.PAAnimateEngine = cbneComponent;
    a.PressAnimation = true;
    // The shrink of 4 and delay of 5 differ from the 2 and 2 of the cbprFluentGray row, and the
    // speed of 7 below differs from the 10 of the rows that give a speed.
    a.PAShrinkAmount = 4;
    a.PADelay = 5;
    a.FadeAnimation = true;
    a.FASpeed = 7;
    b.SetAnimations(a);
    CButtonPen pen = b.Pen();
    pen.Width = 5;
    pen.FormSyncedColor = true;
    pen.EnableAlternativeColors = true;
    // Must not be white: the Metro rows expect the Down colours that go with a frame of another
    // colour.
    pen.Color = 0x123456;
    pen.AltHoverColor = 0x111111;
    pen.AltPressColor = 0x222222;
    b.SetPen(pen);
    // Designated initialisers must follow the order of declaration, which is why Enter stands
    // before Leave here while the arrays in PresetRow put Leave first. The four values all differ,
    // so two states that were mixed up would show.
    b.SetColors({{.Enter = 0x020202, .Leave = 0x010101, .Down = 0x030303}, 0x040404});
    CButtonColors text = b.TextColors();
    text.Leave = 0x050505;
    text.Enter = 0x060606;
    text.Down = 0x070707;
    b.SetTextColors(text);
}

// What one kind is expected to write. A field left out of a row stays empty and the test then
// expects the baseline value, so a row also states what must not change. The fields of a row have
// to be given in the order declared here.
struct PresetRow
{
    CButtonPreset kind;
    Keep<bool> subText{}; // shape
    // Plain, like altColors, because the kinds in the table all write it and there is no case of
    // keeping the baseline.
    bool parentColor = false;
    Keep<CButtonAnimateEngine> engine{};
    Keep<bool> formSynced{};
    bool altColors = false;
    Keep<int> round{};
    Keep<int> fontSize{};
    // False means no style at all, so the baseline's italic goes too; empty keeps the italic.
    Keep<bool> bold{};
    // Null means that the baseline name stays, as an empty optional does for the other fields.
    const char *fontName = nullptr;
    Keep<int> penWidth{};
    Keep<bool> flat{};
    // Apart from each other because the square kinds switch the underline off yet leave its
    // roundness and thickness alone.
    Keep<bool> underline{}, underlineRound{};
    Keep<int> underlineThick{};
    Keep<bool> press{};
    Keep<int> shrink{}, delay{};
    Keep<bool> roundTransparent{}, fade{};
    Keep<int> speed{};
    // The places of an array that a row does not give are empty, so a row without colours expects
    // all four to stay.
    std::array<Keep<TColor>, 4> colors{}; // Leave, Enter, Down, BLine
    std::array<Keep<TColor>, 3> text{};   // Leave, Enter, Down
    std::array<Keep<TColor>, 3> pen{};    // Color, AltHoverColor, AltPressColor
    Keep<CButtonIcon> icon{};
    Keep<int> subFontSize{};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PresetRow. Without it a failing case would print the row as raw bytes.
void PrintTo(const PresetRow &row, std::ostream *os)
{
    *os << "kind " << int(row.kind);
}

// Fluent kinds: form-coloured frame, round underline, fade of 10 steps.
PresetRow fluentRow(CButtonPreset kind, int round, bool flat)
{
    // No colours are given: while the accent is in use these kinds are expected to leave the
    // button, caption and pen colours as they were.
    return {.kind = kind,
            .subText = false,
            .parentColor = true,
            .engine = cbneAtDraw,
            .formSynced = true,
            .round = round,
            .fontSize = 12,
            .bold = false,
            .fontName = "Segoe UI Semibold",
            .penWidth = 0,
            .flat = flat,
            .underline = true,
            .underlineRound = true,
            .underlineThick = 6,
            .press = false,
            .roundTransparent = true,
            .fade = true,
            .speed = 10};
}

// Square kinds share all of this but the values given.
PresetRow squareRow(PresetRow row)
{
    // The engine and the press animation are defaults that a row may override: cbprFluentGray
    // passes cbneComponent and true, and both survive, while a row that gives neither gets
    // cbneAtDraw and false. The other assignments replace whatever the row held.
    row.engine = row.engine.value_or(cbneAtDraw);
    row.formSynced = false;
    row.round = 0;
    row.flat = false;
    row.underline = false;
    row.press = row.press.value_or(false);
    row.roundTransparent = false;
    return row;
}

// The differences between rows are deliberate. cbprAeroLink and cbprLink give no font, so size 20,
// italic and the baseline name must survive. cbprMetroFade turns the fade on but gives no speed,
// so 7 stays, and unlike the other Metro kinds it leaves the Down colours alone. cbprCustom and
// cbprGlobalApplyColor have no row here; tests of their own cover them.
const PresetRow presetRows[] = {
    fluentRow(cbprFluent, 10, false),
    fluentRow(cbprFluentFlat, 10, true),
    fluentRow(cbprFluentRound, 25, false),
    squareRow({.kind = cbprMetro,
               .subText = false,
               .fontSize = 12,
               .bold = false,
               .fontName = "Segoe UI Semibold",
               .penWidth = 2,
               .fade = false,
               .colors = {keep, keep, clBlack, clWhite},
               .text = {keep, keep, clWhite}}),
    squareRow({.kind = cbprMetroLink,
               .subText = true,
               .fontSize = 12,
               .bold = true,
               .fontName = "Segoe UI Semibold",
               .penWidth = 2,
               .fade = false,
               .colors = {keep, keep, clBlack, clWhite},
               .text = {keep, keep, clWhite}}),
    squareRow({.kind = cbprMetroSimple,
               .subText = false,
               .fontSize = 12,
               .bold = false,
               .fontName = "Segoe UI Semibold",
               .penWidth = 0,
               .fade = false,
               .colors = {keep, keep, clBlack, clWhite},
               .text = {keep, keep, clWhite}}),
    squareRow({.kind = cbprMetroFade,
               .subText = false,
               .fontSize = 12,
               .bold = false,
               .fontName = "Segoe UI Semibold",
               .penWidth = 2,
               .fade = true,
               .colors = {keep, keep, keep, clWhite}}),
    squareRow({.kind = cbprFluentGray,
               .subText = false,
               .engine = cbneComponent,
               .altColors = true,
               .fontSize = 10,
               .bold = false,
               .fontName = "Segoe UI",
               .penWidth = 3,
               .press = true,
               .shrink = 2,
               .delay = 2,
               .fade = true,
               .speed = 10,
               .colors = {0x4E4E4E, 0x4E4E4E, 0x878787, keep},
               .text = {clWhite, clWhite, clWhite},
               .pen = {0x4E4E4E, 0x878787, 0x878787}}),
    squareRow({.kind = cbprClassic,
               .subText = false,
               .fontSize = 8,
               .bold = false,
               .fontName = "Tahoma",
               .penWidth = 1,
               .fade = true,
               .speed = 10,
               .colors = {clBtnFace, clWhite, clBtnShadow, keep},
               .text = {clWindowText, clWindowText, clWindowText},
               .pen = {0x808080, keep, keep}}),
    squareRow({.kind = cbprNewClassic,
               .subText = false,
               .fontSize = 8,
               .bold = false,
               .fontName = "Tahoma",
               .penWidth = 1,
               .fade = true,
               .speed = 10,
               .colors = {clBtnFace, clWhite, clBtnShadow, keep},
               .text = {clWindowText, clWindowText, clWindowText},
               .pen = {0xFF0000, keep, keep}}),
    squareRow({.kind = cbprWin32,
               .subText = false,
               .altColors = true,
               .fontSize = 8,
               .bold = false,
               .fontName = "Tahoma",
               .penWidth = 1,
               .fade = true,
               .speed = 10,
               .colors = {0xE1E1E1, 0xFBF1E5, 0xF7E4CC, keep},
               .text = {clWindowText, clWindowText, clWindowText},
               .pen = {0xADADAD, 0xD77800, 0x995400}}),
    squareRow({.kind = cbprAeroLink,
               .subText = true,
               .altColors = true,
               .penWidth = 1,
               .fade = true,
               .speed = 10,
               .colors = {0xF0F0F0, 0xF0F0F0, 0xD8D8D8, keep},
               .text = {0xDA8B27, 0xE54A07, 0x732006},
               .pen = {0xE1E1E1, 0xD8D8D8, clSilver},
               .icon = CButtonIcon::cicArrow,
               .subFontSize = 8}),
    squareRow({.kind = cbprLink,
               .subText = true,
               .altColors = true,
               .penWidth = 3,
               .fade = true,
               .speed = 10,
               .colors = {0xE1E1E1, 0xFBF1E5, 0xF7E4CC, keep},
               .text = {0xDA8B27, 0xDA8B27, 0xDA8B27},
               .pen = {0xE1E1E1, 0xEAD2B4, 0xF7E4CC},
               .icon = CButtonIcon::cicArrow}),
};

// Takes the setup of ButtonTest and adds the parameter through WithParamInterface, since
// TestWithParam would bring in a second Test base.
class PresetKindTest : public ButtonTest, public ::testing::WithParamInterface<PresetRow>
{
};

// Only b receives the preset. The untouched button supplies the expected value wherever the row is
// empty, which also allows for a setter that stores something other than what setBaseline passed.
TEST_P(PresetKindTest, WritesItsSettingsAndLeavesTheRest)
{
    const PresetRow &row = GetParam();
    CButton expected(accents);
    setBaseline(expected);
    CButton b(accents);
    setBaseline(b);
    CButtonPresets preset;
    preset.Kind = row.kind;
    preset.Color = 0x336699; // no effect: the accent colours are in use
    b.ApplyPreset(preset);

    // The four settings every kind writes.
    EXPECT_TRUE(b.ShowCaption());
    EXPECT_FALSE(b.FlatComplete());
    EXPECT_EQ(b.ParentColor(), row.parentColor);
    EXPECT_EQ(b.Pen().EnableAlternativeColors, row.altColors);

    EXPECT_EQ(b.SubTextEnabled(), row.subText.value_or(expected.SubTextEnabled()));
    EXPECT_EQ(b.Animations().PAAnimateEngine, row.engine.value_or(expected.Animations().PAAnimateEngine));
    EXPECT_EQ(b.Pen().FormSyncedColor, row.formSynced.value_or(expected.Pen().FormSyncedColor));
    EXPECT_EQ(b.RoundAmount(), row.round.value_or(expected.RoundAmount()));
    EXPECT_EQ(b.Font().Size(), row.fontSize.value_or(expected.Font().Size()));
    // Three outcomes: bold true expects exactly fsBold, false expects an empty set, and empty
    // expects the baseline's italic. Writing bold therefore replaces the style and does not add to
    // it.
    const TFontStyles style =
        row.bold ? (*row.bold ? TFontStyle::fsBold : TFontStyles{}) : expected.Font().Style();
    EXPECT_EQ(b.Font().Style(), style);
    EXPECT_EQ(b.Font().Name(), row.fontName ? QString::fromLatin1(row.fontName) : expected.Font().Name());
    EXPECT_EQ(b.Pen().Width, row.penWidth.value_or(expected.Pen().Width));
    EXPECT_EQ(b.FlatButton(), row.flat.value_or(expected.FlatButton()));
    EXPECT_EQ(b.UnderLine().Enable(), row.underline.value_or(expected.UnderLine().Enable()));
    EXPECT_EQ(b.UnderLine().UnderLineRound(),
              row.underlineRound.value_or(expected.UnderLine().UnderLineRound()));
    EXPECT_EQ(b.UnderLine().UnderLineThicknes(),
              row.underlineThick.value_or(expected.UnderLine().UnderLineThicknes()));
    EXPECT_EQ(b.Animations().PressAnimation, row.press.value_or(expected.Animations().PressAnimation));
    EXPECT_EQ(b.Animations().PAShrinkAmount, row.shrink.value_or(expected.Animations().PAShrinkAmount));
    EXPECT_EQ(b.Animations().PADelay, row.delay.value_or(expected.Animations().PADelay));
    EXPECT_EQ(b.RoundTransparent(), row.roundTransparent.value_or(expected.RoundTransparent()));
    EXPECT_EQ(b.Animations().FadeAnimation, row.fade.value_or(expected.Animations().FadeAnimation));
    EXPECT_EQ(b.Animations().FASpeed, row.speed.value_or(expected.Animations().FASpeed));
    EXPECT_EQ(b.ButtonIcon(), row.icon.value_or(expected.ButtonIcon()));
    EXPECT_EQ(b.SubTextFont().Size(), row.subFontSize.value_or(expected.SubTextFont().Size()));

    // The colours are compared one state at a time, so a failure names the state. The indexes
    // follow the order noted at the arrays of PresetRow.
    const CButtonColors &c = b.Colors(), &ec = expected.Colors();
    EXPECT_COLOR(c.Leave, row.colors[0].value_or(ec.Leave));
    EXPECT_COLOR(c.Enter, row.colors[1].value_or(ec.Enter));
    EXPECT_COLOR(c.Down, row.colors[2].value_or(ec.Down));
    EXPECT_COLOR(c.BLine, row.colors[3].value_or(ec.BLine));
    const CButtonColors &t = b.TextColors(), &et = expected.TextColors();
    EXPECT_COLOR(t.Leave, row.text[0].value_or(et.Leave));
    EXPECT_COLOR(t.Enter, row.text[1].value_or(et.Enter));
    EXPECT_COLOR(t.Down, row.text[2].value_or(et.Down));
    EXPECT_COLOR(b.Pen().Color, row.pen[0].value_or(expected.Pen().Color));
    EXPECT_COLOR(b.Pen().AltHoverColor, row.pen[1].value_or(expected.Pen().AltHoverColor));
    EXPECT_COLOR(b.Pen().AltPressColor, row.pen[2].value_or(expected.Pen().AltPressColor));

    // ApplyOnce was not set, so the kind has to stay in the button.
    EXPECT_EQ(b.Preset().Kind, row.kind) << "applied again whenever the look is computed";
}

// Each case is named by the number of its kind. GoogleTest requires the names within a suite to be
// unique, so a second row for the same kind would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(Kinds, PresetKindTest, ::testing::ValuesIn(presetRows),
                         [](const auto &info) { return std::to_string(static_cast<int>(info.param.kind)); });

using ButtonPresetTest = ButtonTest;

// The preset is handed back just as the button holds it. The four values checked are the ones that
// the kinds in the table always write, each still at its baseline, so even these common settings
// must be skipped.
TEST_F(ButtonPresetTest, CustomChangesNothingAtAll)
{
    CButton b(accents);
    setBaseline(b);
    b.ApplyPreset(b.Preset());
    EXPECT_FALSE(b.ShowCaption());
    EXPECT_TRUE(b.FlatComplete());
    EXPECT_TRUE(b.ParentColor());
    EXPECT_TRUE(b.Pen().EnableAlternativeColors);
}

// With the accent off the preset colour counts and turns the frame white, so Down becomes white
// with a black caption. The cbprMetro row expects the reverse, black with a white caption, because
// its pen stays at 0x123456.
TEST_F(ButtonPresetTest, MetroDownColoursContrastWithAWhiteFrame)
{
    CButton b(accents);
    b.SetAccentColor(CAccentColor::acNone);
    CButtonPresets preset = b.Preset();
    preset.Kind = cbprMetro;
    preset.Color = 0x336699; // sets the frame white
    b.ApplyPreset(preset);
    EXPECT_COLOR(b.Pen().Color, clWhite);
    EXPECT_COLOR(b.Colors().Down, clWhite);
    EXPECT_COLOR(b.TextColors().Down, clBlack);
}

TEST_F(ButtonPresetTest, GlobalApplyColorTakesTheGlobalColourAndOnlyTheCommonSettings)
{
    CButton b(accents);
    // The colour comes from here: the kind copies it into the button's own preset. Enter adds 0x28
    // to each channel, giving 0x486888. Down subtracts 0x28 and stops at zero: 0x20 becomes 0x00,
    // 0x40 becomes 0x18 and 0x60 becomes 0x38.
    b.SetGlobalPreset({.Color = 0x204060});
    setBaseline(b);
    b.SetAccentColor(CAccentColor::acNone);
    CButtonPresets preset = b.Preset();
    preset.Kind = cbprGlobalApplyColor;
    b.ApplyPreset(preset);
    EXPECT_COLOR(b.Preset().Color, 0x204060);
    EXPECT_COLOR(b.Colors().Leave, 0x204060);
    EXPECT_COLOR(b.Colors().Enter, 0x486888);
    EXPECT_COLOR(b.Colors().Down, 0x001838);
    EXPECT_TRUE(b.ShowCaption());
    EXPECT_FALSE(b.ParentColor());
    // Rounding and pen width are still the baseline's, which separates this kind from those in the
    // table that write both.
    EXPECT_EQ(b.RoundAmount(), 7);
    EXPECT_EQ(b.Pen().Width, 5);
}

TEST_F(ButtonPresetTest, GlobalPresetExceptBlocksEveryOtherKindEntirely)
{
    CButton b(accents);
    setBaseline(b);
    b.SetAccentColor(CAccentColor::acNone);
    // The exception is a field of the pen, so it has to be in place before the preset is applied.
    change(b, &CButton::Pen, &CButton::SetPen, [](CButtonPen &p) { p.GlobalPresetExcept = true; });
    CButtonPresets preset = b.Preset();
    preset.Kind = cbprMetro;
    preset.Color = 0x336699;
    b.ApplyPreset(preset);
    // Not even the caption setting, common to the kinds in the table, gets through.
    EXPECT_FALSE(b.ShowCaption());
    EXPECT_EQ(b.RoundAmount(), 7);
    EXPECT_COLOR(b.Colors().Leave, 0x010101);

    // The same preset with only the kind changed does get through. Its colour 0x336699 gives way
    // to the global one, here that of a default CGlobalPreset because this button was given no
    // other.
    preset.Kind = cbprGlobalApplyColor;
    b.ApplyPreset(preset);
    EXPECT_TRUE(b.ShowCaption());
    EXPECT_COLOR(b.Colors().Leave, CGlobalPreset().Color);
}

TEST_F(ButtonPresetTest, ApplyOnceReturnsToCustomAfterOneApplication)
{
    CButton b(accents);
    CButtonPresets preset = b.Preset();
    preset.Kind = cbprMetro;
    preset.ApplyOnce = true;
    b.ApplyPreset(preset);
    // The kind is already back to cbprCustom, yet the rounding of 0 shows that Metro was applied
    // first.
    EXPECT_EQ(b.Preset().Kind, cbprCustom);
    EXPECT_EQ(b.RoundAmount(), 0);
    // Tells a finished preset from one still in force: applying the stored preset again would
    // bring the rounding back to 0 if its kind were still cbprMetro.
    b.SetRoundVal(12);
    b.ApplyPreset(b.Preset());
    EXPECT_EQ(b.RoundAmount(), 12);
}

// Sync outranks ApplyOnce: the button's own preset never names Metro, yet the rounding of 12 is
// overwritten with 0 as soon as it is set. Only IgnoreGlobalSync lets the same change last.
TEST_F(ButtonPresetTest, GlobalSyncForcesTheGlobalKindAtEveryChangeDespiteApplyOnce)
{
    auto b = makeButton();
    b->SetGlobalPreset({.Sync = true, .Kind = cbprMetro});
    CButtonPresets preset = b->Preset();
    preset.ApplyOnce = true;
    b->ApplyPreset(preset);
    EXPECT_EQ(b->RoundAmount(), 0);
    b->SetRoundVal(12); // the look is computed again: the global preset comes back
    EXPECT_EQ(b->RoundAmount(), 0);

    // Read again from the button, so that only IgnoreGlobalSync differs from what it now holds.
    preset = b->Preset();
    preset.IgnoreGlobalSync = true;
    b->ApplyPreset(preset);
    b->SetRoundVal(12);
    EXPECT_EQ(b->RoundAmount(), 12);
}

TEST_F(ButtonPresetTest, APresetAppliedAtEveryPaintDoesNotAskForMorePaints)
{
    auto b = makeButton();
    CButtonPresets preset = b->Preset();
    preset.Kind = cbprFluent;
    b->ApplyPreset(preset);
    // Lets the paint that is already due happen before the counter is attached, so that only
    // paints asked for by painting itself are counted.
    b->update();
    QCoreApplication::processEvents();
    PaintCounter paints(b.get());
    // Two rounds, so that a repaint requested while the first one runs still has a chance to be
    // counted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
}

// White is a special case. Enter darkens by 25 per channel, 255 to 230 or 0xE6, where other
// colours are lightened for Enter. Captions and frame turn black to stay visible, and Down swaps
// the two: a white caption on black.
TEST_F(ButtonPresetTest, AWhitePresetColourGivesBlackCaptionsOnWhite)
{
    CButton b(accents);
    b.SetAccentColor(CAccentColor::acNone);
    CButtonPresets preset = b.Preset();
    preset.Kind = cbprFluent;
    preset.Color = clWhite;
    b.ApplyPreset(preset);
    EXPECT_COLOR(b.TextColors().Leave, clBlack);
    EXPECT_COLOR(b.TextColors().Enter, clBlack);
    EXPECT_COLOR(b.TextColors().Down, clWhite);
    EXPECT_COLOR(b.Pen().Color, clBlack);
    EXPECT_COLOR(b.Colors().Leave, clWhite);
    EXPECT_COLOR(b.Colors().Enter, 0xE6E6E6);
    EXPECT_COLOR(b.Colors().Down, clBlack);
    EXPECT_COLOR(b.Colors().BLine, clBlack);
}

TEST_F(ButtonPresetTest, ANonWhitePresetColourReadsTheOldCaptionColourForDown)
{
    CButton b(accents);
    b.SetAccentColor(CAccentColor::acNone);
    // Has to come before the preset is applied, because the Down caption is taken from the Leave
    // caption that the button has at that moment.
    change(b, &CButton::TextColors, &CButton::SetTextColors, [](CButtonColors &c) { c.Leave = clBlack; });
    CButtonPresets preset = b.Preset();
    preset.Kind = cbprFluent;
    preset.Color = 0x336699;
    // Keeps the frame at the 0x010203 set below; the preset then leaves the pen colour alone.
    preset.PenColorAuto = false;
    change(b, &CButton::Pen, &CButton::SetPen, [](CButtonPen &p) { p.Color = 0x010203; });
    b.ApplyPreset(preset);
    EXPECT_COLOR(b.TextColors().Down, clBlack);
    EXPECT_COLOR(b.TextColors().Leave, clWhite);
    EXPECT_COLOR(b.Pen().Color, 0x010203);
    EXPECT_COLOR(b.Colors().Leave, 0x336699);
    // Each channel moves by 0x28: 0x33, 0x66 and 0x99 go up to 0x5B, 0x8E and 0xC1 for Enter, and
    // down to 0x0B, 0x3E and 0x71 for Down.
    EXPECT_COLOR(b.Colors().Enter, 0x5B8EC1);
    EXPECT_COLOR(b.Colors().Down, 0x0B3E71);
    // The first application made the Leave caption white, so the second reads white instead of
    // black and gives 0xFAFAFA. The result of this kind thus depends on how often it has been
    // applied.
    b.ApplyPreset(b.Preset());
    EXPECT_COLOR(b.TextColors().Down, 0xFAFAFA);
}

// The accent is left on here. White as preset colour would otherwise turn the Leave caption black,
// as in the test for a white preset colour; here it stays white.
TEST_F(ButtonPresetTest, WithTheAccentInUseThePresetColourChangesNoColour)
{
    CButton b(accents);
    const CButtonColors before = b.Colors();
    CButtonPresets preset = b.Preset();
    preset.Kind = cbprFluent;
    preset.Color = clWhite;
    b.ApplyPreset(preset);
    EXPECT_COLOR(b.Colors().Leave, before.Leave);
    EXPECT_COLOR(b.TextColors().Leave, clWhite);
}

} // namespace
