#include "app/ButtonPictures.h"
#include "app/ButtonValues.h"
#include "app/Tag.h"
#include "support/Hex.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

namespace {

using ButtonsTest = WindowTest;

// On a button without a parent, which never paints, so the accent step does not overwrite them.
TEST(ButtonValues, CommonValuesAreTheStoredOnes)
{
    MemoryRegistry settings;
    AccentColorCache accents(settings);
    CButton button(accents);
    SetCommonButtonValues(button);
    {
        CButton *b = &button;
        EXPECT_EQ(b->BSegoeIcon(), QString(QChar(0xE734)));
        EXPECT_FALSE(b->GradientOptions().Enabled);
        EXPECT_EQ(HexColor{b->GradientOptions().Enter}, HexColor{clFuchsia});
        EXPECT_EQ(HexColor{b->GradientOptions().Leave}, HexColor{clRed});
        EXPECT_EQ(HexColor{b->GradientOptions().Down}, HexColor{clMaroon});
        for (auto [font, name, height] : {std::tuple(&b->Font(), "Segoe UI Semibold", -16),
                                          std::tuple(&b->SubTextFont(), "Segoe UI", -13)}) {
            EXPECT_EQ(font->Name(), name);
            EXPECT_EQ(font->Height(), height);
            EXPECT_EQ(HexColor{font->Color()}, HexColor{0xD7821A});
            EXPECT_EQ(font->Style(), TFontStyles());
        }
        EXPECT_FALSE(b->FontAutoSize().Enabled);
        EXPECT_EQ(b->FontAutoSize().Max, -1);
        EXPECT_EQ(b->FontAutoSize().Min, -1);
        EXPECT_EQ(b->SubText(), "Hello World!");
        EXPECT_EQ(b->State(), CButtonState::mbsLeave);
        EXPECT_EQ(HexColor{b->Colors().Enter}, HexColor{0x82B9B6});
        EXPECT_EQ(HexColor{b->Colors().Leave}, HexColor{0x5A918E});
        EXPECT_EQ(HexColor{b->Colors().Down}, HexColor{0x326966});
        EXPECT_EQ(HexColor{b->Colors().BLine}, HexColor{0x326966});
        EXPECT_EQ(HexColor{b->Preset().Color}, HexColor{clBlue});
        EXPECT_EQ(b->Preset().Kind, CButtonPreset::cbprCustom);
        EXPECT_TRUE(b->Preset().PenColorAuto);
        EXPECT_FALSE(b->Preset().ApplyOnce);
        EXPECT_FALSE(b->Preset().IgnoreGlobalSync);
        EXPECT_TRUE(b->UnderLine().Enable());
        EXPECT_TRUE(b->UnderLine().UnderLineRound());
        EXPECT_EQ(b->UnderLine().UnderLineThicknes(), 6);
        for (TColor c : {b->TextColors().Enter, b->TextColors().Leave, b->TextColors().Down})
            EXPECT_EQ(HexColor{c}, HexColor{clWhite});
        EXPECT_EQ(HexColor{b->TextColors().BLine}, HexColor{clBlack});
        EXPECT_EQ(HexColor{b->Pen().Color}, HexColor{0xF3F3F3});
        EXPECT_EQ(b->Pen().Width, 0);
        EXPECT_FALSE(b->Pen().EnableAlternativeColors);
        EXPECT_FALSE(b->Pen().FormSyncedColor);
        EXPECT_FALSE(b->Pen().GlobalPresetExcept);
        EXPECT_EQ(HexColor{b->Pen().AltHoverColor}, HexColor{clBlack});
        EXPECT_EQ(HexColor{b->Pen().AltPressColor}, HexColor{clBlack});
        EXPECT_FALSE(b->Animations().PressAnimation);
        EXPECT_EQ(b->Animations().PADelay, 2);
        EXPECT_EQ(b->Animations().PAShrinkAmount, 6);
        EXPECT_EQ(b->Animations().PAAnimateEngine, CButtonAnimateEngine::cbneAtDraw);
        EXPECT_TRUE(b->Animations().FadeAnimation);
        EXPECT_EQ(b->Animations().FASpeed, 10);
    }
}

TEST_F(ButtonsTest, EachButtonHasItsTagTextIconPictureAndFlatness)
{
    const CButton fresh(Theme.Accents());
    struct Row
    {
        const char *name;
        CButton *button;
        int tag;
        QString text;
        CButtonIcon icon;
        QString picture; // "plus", "delete" or empty
        bool flat;
    };
    const Row rows[] = {
        {"ReplaceButton", Form->ReplaceButton(), 0, "Replace", CButtonIcon::cicStart, {}, fresh.FlatButton()},
        {"AddFoldersButton", Form->AddFoldersButton(), 0, {}, fresh.ButtonIcon(), "plus", fresh.FlatButton()},
        {"AddFilesButton", Form->AddFilesButton(), 0, {}, fresh.ButtonIcon(), "plus", fresh.FlatButton()},
        {"DeleteFoldersButton", Form->DeleteFoldersButton(), 1, {}, fresh.ButtonIcon(), "delete", true},
        {"DeleteFilesButton", Form->DeleteFilesButton(), 2, {}, fresh.ButtonIcon(), "delete", true},
    };
    const QImage plus = PlusPicture().Image(), remove = DeletePicture().Image();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Tag(row.button), row.tag);
        EXPECT_EQ(row.button->Text(), row.text);
        EXPECT_EQ(row.button->ButtonIcon(), row.icon);
        EXPECT_EQ(row.button->FlatButton(), row.flat);
        // Values of the common set that painting leaves alone.
        EXPECT_EQ(row.button->Font().Height(), -16);
        EXPECT_EQ(row.button->SubTextFont().Name(), "Segoe UI");
        EXPECT_EQ(row.button->SubText(), "Hello World!");
        EXPECT_EQ(row.button->Animations().FASpeed, 10);
        const TPicture &picture = row.button->BPicture();
        if (row.picture.isEmpty()) {
            EXPECT_TRUE(picture.Empty());
            continue;
        }
        const auto *bitmap = dynamic_cast<const TBitmap *>(picture.Graphic());
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf32bit);
        EXPECT_EQ(bitmap->AlphaFormat(), TAlphaFormat::afPremultiplied);
        EXPECT_EQ(bitmap->Image(), row.picture == "plus" ? plus : remove);
    }
}

// The pictures are 40 x 40 with alpha: a green plus on a clear ground, and a white page under a red
// round mark.
TEST(ButtonPictures, PlusIsGreenOnClearAndDeleteIsAWhitePageWithARedMark)
{
    const TBitmap plus = PlusPicture(), remove = DeletePicture();
    for (const TBitmap *b : {&plus, &remove}) {
        EXPECT_EQ(b->Width(), 40);
        EXPECT_EQ(b->Height(), 40);
        EXPECT_EQ(b->Image().pixel(0, 0), 0u) << std::hex << b->Image().pixel(0, 0);
    }
    const QColor green = plus.Image().pixelColor(20, 20), page = remove.Image().pixelColor(12, 8),
                 mark = remove.Image().pixelColor(22, 28);
    EXPECT_EQ(green.alpha(), 255);
    EXPECT_GT(green.green(), 2 * green.red()) << std::hex << green.rgba();
    EXPECT_EQ(page, QColor(Qt::white)) << std::hex << page.rgba();
    EXPECT_EQ(mark.alpha(), 255);
    EXPECT_GT(mark.red(), 2 * mark.green()) << std::hex << mark.rgba();
}

} // namespace
