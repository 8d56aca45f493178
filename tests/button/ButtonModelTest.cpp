/*
 * Checks the values a button holds rather than its exact colours on screen: what a new one starts
 * with, which setters schedule a repaint, how one setting acts on another, and that painting
 * alters nothing. The tests run the event loop themselves, so that pending work is done before
 * paints are counted or values compared. Value groups are passed to setters whole, so changing one
 * field means copying the group, editing the copy and handing it back.
 */
#include "ButtonFixture.h"

#include <functional>
#include <tuple>

namespace {

// The default accent 0xD77800 shifted by +15, then +40 and -40 from there.
constexpr TColor accentLeave = 0xE6870F;
// The channels are clamped: 0xE6 + 40 would be 0x10E and stays at 0xFF.
constexpr TColor accentEnter = 0xFFAF37;
// Clamped at the other end: 0x0F - 40 would be negative and becomes 0.
constexpr TColor accentDown = 0xBE5F00;

using ButtonModelTest = ButtonTest;

TEST_F(ButtonModelTest, ANewButtonHasTheDocumentedValues)
{
    // Built directly and not by makeButton, so the values are those of the constructor.
    CButton b(accents);
    EXPECT_EQ(b.Text(), QStringLiteral("Click me"));
    // The pixel positions in the paint tests rest on this size.
    EXPECT_EQ(b.size(), QSize(110, 40));
    EXPECT_EQ(b.ButtonIcon(), CButtonIcon::cicNone);
    EXPECT_TRUE(b.BPicture().Empty());
    EXPECT_EQ(b.Pen().Width, 0);
    EXPECT_EQ(b.Pen().Color, clWindow);
    EXPECT_EQ(b.RoundAmount(), 10);
    EXPECT_TRUE(b.RoundTransparent());
    EXPECT_TRUE(b.UnderLine().Enable());
    EXPECT_TRUE(b.UnderLine().UnderLineRound());
    EXPECT_EQ(b.UnderLine().UnderLineThicknes(), 6);
    EXPECT_COLOR(b.TextColors().Leave, clWhite);
    EXPECT_COLOR(b.TextColors().Enter, clWhite);
    EXPECT_COLOR(b.TextColors().Down, clWhite);
    EXPECT_COLOR(b.TextColors().BLine, clBlack);
    // Body colours come from the accent colour, as UseAccentColor starts as acAccentAdjust.
    EXPECT_EQ(b.UseAccentColor(), CAccentColor::acAccentAdjust);
    EXPECT_COLOR(b.Colors().Leave, accentLeave);
    EXPECT_COLOR(b.Colors().Enter, accentEnter);
    EXPECT_COLOR(b.Colors().Down, accentDown);
    // The accent has no separate shade for BLine, which gets the same colour as Down.
    EXPECT_COLOR(b.Colors().BLine, accentDown);

    EXPECT_EQ(b.Allignment(), TAlignment::taCenter);
    EXPECT_TRUE(b.ShowCaption());
    EXPECT_EQ(b.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(b.SubText(), QStringLiteral("Hello World!"));
    EXPECT_FALSE(b.SubTextEnabled());
    EXPECT_EQ(b.TextWallSpacing(), 10);
    EXPECT_EQ(b.BSegoeIcon(), QString(QChar(0xE734)));
    EXPECT_EQ(b.BImageLayout(), CPosition::cpLeft);
    EXPECT_EQ(b.BmpTransparentColor(), clWhite);
    EXPECT_EQ(b.State(), CButtonState::mbsLeave);
    EXPECT_EQ(b.Version(), QStringLiteral("1.3"));
    EXPECT_EQ(b.Font().Name(), QStringLiteral("Segoe UI Semibold"));
    EXPECT_EQ(b.Font().Size(), 12);
    EXPECT_EQ(b.SubTextFont().Name(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(b.SubTextFont().Size(), 10);

    EXPECT_FALSE(b.GradientOptions().Enabled);
    EXPECT_EQ(b.GradientOptions().Down, clMaroon);
    EXPECT_EQ(b.GradientOptions().Enter, clFuchsia);
    EXPECT_EQ(b.GradientOptions().Leave, clRed);
    EXPECT_EQ(b.FontAutoSize().Max, -1);
    EXPECT_EQ(b.FontAutoSize().Min, -1);
    EXPECT_EQ(b.Preset().Kind, CButtonPreset::cbprCustom);
    EXPECT_EQ(b.Preset().Color, clBlue);
    EXPECT_TRUE(b.Preset().PenColorAuto);

    const CButtonAnimations &a = b.Animations();
    EXPECT_FALSE(a.PressAnimation);
    EXPECT_TRUE(a.FadeAnimation);
    EXPECT_EQ(a.PAAnimateEngine, CButtonAnimateEngine::cbneAtDraw);
    EXPECT_EQ(a.PADelay, 2);
    EXPECT_EQ(a.FASpeed, 10);
    EXPECT_EQ(a.PAShrinkAmount, 6);
}

// One setter call and whether it should lead to a repaint. The call gets a shown button that has
// already been painted once.
struct SetterCase
{
    const char *name;
    std::function<void(CButton &)> set;
    // True asks for at least one paint and false for none; the exact number is left open, since Qt
    // may merge several requests into one paint.
    bool paints;
};

void PrintTo(const SetterCase &c, std::ostream *os)
{
    *os << c.name;
}

class SetterTest : public ButtonTest, public ::testing::WithParamInterface<SetterCase>
{
};

// A setter never draws: it schedules a repaint, which the next turn of the event loop makes.
TEST_P(SetterTest, RedrawsExactlyWhenTheLookMayChange)
{
    auto button = makeButton();
    // Without this the first paint of the shown button would be counted as the setter's, and the
    // rows that expect none would fail.
    paintPending(); // the first paint of the shown button
    // Installed after the first paint and before the setter, so it counts what the setter causes
    // and nothing earlier.
    PaintCounter paints(button.get());
    GetParam().set(*button);
    // Checked before the event loop runs again, so a paint found here can only have been made
    // synchronously.
    EXPECT_EQ(paints.count, 0) << "painted inside the setter";
    paintPending();
    EXPECT_EQ(paints.count > 0, GetParam().paints) << paints.count << " paints";
}

// The button still has its starting accent, so the Colors row assigns body colours while the
// accent is supplying them, and no paint is expected. A row that does expect one sets something
// that can show.
const SetterCase setterCases[] = {
    {"Default", [](CButton &b) { b.SetDefault(true); }, false},
    {"Cancel", [](CButton &b) { b.SetCancel(true); }, false},
    {"ModalResult", [](CButton &b) { b.SetModalResult(1); }, false},
    {"FontAutoSize", [](CButton &b) { b.SetFontAutoSize(CButtonFontAutoSize()); }, false},
    {"Colors", [](CButton &b) { b.SetColors(CButtonColors()); }, false},
    {"Allignment", [](CButton &b) { b.SetAlign(TAlignment::taLeftJustify); }, true},
    {"Text", [](CButton &b) { b.SetText(QStringLiteral("Go")); }, true},
    {"BmpTransparentColor", [](CButton &b) { b.SetFMBTColor(clRed); }, true},
    {"BmpCustomTrColor", [](CButton &b) { b.SetFCustColor(true); }, true},
    {"RoundAmount", [](CButton &b) { b.SetRoundVal(4); }, true},
    {"UseAccentColor", [](CButton &b) { b.SetAccentColor(CAccentColor::acNone); }, true},
    {"Font", [](CButton &b) { b.SetFont(TFont()); }, true},
    {"GradientOptions", [](CButton &b) { b.SetGradient(CButtonGradientSet()); }, true},
    {"BPicture", [](CButton &b) { b.SetBitmap(TPicture()); }, true},
    {"UnderLine.Enable",
     [](CButton &b) {
         // A copy is edited, and nothing reaches the button until SetUnderLine hands it back.
         CButtonUnderLine underLine = b.UnderLine();
         underLine.SetUline(false);
         b.SetUnderLine(underLine);
     },
     true},
    {"Enabled", [](CButton &b) { b.SetEnabled(false); }, true},
    {"State", [](CButton &b) { b.SetState(CButtonState::mbsEnter); }, true},
};

INSTANTIATE_TEST_SUITE_P(Setters, SetterTest, ::testing::ValuesIn(setterCases), [](const auto &info) {
    // The dot in UnderLine.Enable is not allowed in a test name, so it is removed; PrintTo still
    // shows the name in full.
    return QString::fromLatin1(info.param.name).remove(QLatin1Char('.')).toStdString();
});

TEST_F(ButtonModelTest, FlatCompleteTurnsTheUnderlineOffButNotBackOn)
{
    auto b = makeButton();
    b->SetFlatComplete(true);
    EXPECT_FALSE(b->UnderLine().Enable());
    // Leaving the complete flat look does not restore the underline. Code that switches the look
    // back and wants the line must enable it itself.
    b->SetFlatComplete(false);
    EXPECT_FALSE(b->UnderLine().Enable());
}

TEST_F(ButtonModelTest, UseAccentColorNoneKeepsTheBodyColours)
{
    auto b = makeButton();
    // This has to come first: with an accent in force the body colours are derived from it, and
    // the 0x123456 below would not last.
    b->SetAccentColor(CAccentColor::acNone);
    change(*b, &CButton::Colors, &CButton::SetColors, [](CButtonColors &c) { c.Leave = 0x123456; });
    EXPECT_COLOR(b->Colors().Leave, 0x123456);
    // Turning the accent on again overwrites the custom colour, so it is not kept for later.
    b->SetAccentColor(CAccentColor::acAccent);
    EXPECT_COLOR(b->Colors().Leave, accentLeave);
}

TEST_F(ButtonModelTest, AnAssignedFontIsCopied)
{
    auto b = makeButton();
    TFont font;
    font.SetName(QStringLiteral("Tahoma"));
    font.SetSize(20);
    b->SetFont(font);
    // Changed after the assignment: a button that kept a reference to the caller's font would now
    // report 30.
    font.SetSize(30);
    EXPECT_EQ(b->Font().Size(), 20);
    EXPECT_EQ(b->Font().Name(), QStringLiteral("Tahoma"));
}

TEST_F(ButtonModelTest, AnAssignedValueGroupIsCopied)
{
    auto b = makeButton();
    CButtonPen pen;
    pen.Width = 4;
    b->SetPen(pen);
    pen.Width = 7;
    EXPECT_EQ(b->Pen().Width, 4);
}

// Painting reads the look and writes nothing back: every published value and the picture are the
// same before and after any number of paints, also with a preset, the second line in the
// caption's colour and a fade in the middle.
TEST_F(ButtonModelTest, PaintingChangesNoValue)
{
    auto b = makeButton();
    CButtonPresets preset = b->Preset();
    preset.Kind = CButtonPreset::cbprMetroLink;
    b->ApplyPreset(preset);
    b->SetState(CButtonState::mbsEnter);
    // One fade step is made by hand, so that the values are compared partway from Leave to Enter.
    b->FTimerAct();
    // Work already queued is finished here, so that it cannot change a value between the two
    // readings.
    QCoreApplication::processEvents();

    const auto values = [&] {
        // This form of tuple deduces value types and so holds copies. Holding references would
        // compare the button with itself and pass whatever painting did.
        return std::tuple(b->Preset(), b->Colors(), b->TextColors(), b->Pen(), b->Animations(),
                          b->UnderLine(), b->Font(), b->SubTextFont(), b->RoundAmount(), b->ParentColor(),
                          b->ShowCaption());
    };
    const auto before = values();
    const QImage first = b->grab().toImage();
    b->repaint();
    // The first grab and the repaint lie between the two readings; the second grab then shows that
    // the picture is the same pixel for pixel.
    EXPECT_EQ(values(), before);
    EXPECT_EQ(b->grab().toImage(), first);
}

} // namespace
