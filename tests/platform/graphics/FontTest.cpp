/*
 * Checks the font's own values, the Qt font made from them and the change notices. Sizes are in
 * points and heights in pixels at 96 per inch, negative as Windows writes character heights;
 * setting one changes the other. The last test looks at the families Qt really uses once the
 * substitutions are installed.
 */
#include "platform/graphics/Font.h"
#include "platform/graphics/FontSubstitutions.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(Font, DefaultIsEightPointTahomaInTheWindowTextColour)
{
    const TFont font;
    EXPECT_EQ(font.Name(), "Tahoma");
    EXPECT_EQ(font.Size(), 8);
    // 8 * 96 / 72 = 10.67, rounded to 11.
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_EQ(font.Style(), TFontStyles());
}

TEST(Font, SizeAndHeightFollowEachOtherAtNinetySixPixelsPerInch)
{
    TFont font;
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -16);
    EXPECT_DOUBLE_EQ(font.toQFont().pointSizeF(), 12.0);
    font.SetHeight(-21);
    // 21 * 72 / 96 = 15.75, rounded to 16, while the Qt font keeps the exact 21 pixels.
    EXPECT_EQ(font.Size(), 16);
    EXPECT_EQ(font.toQFont().pixelSize(), 21);
}

TEST(Font, StylesAndSemiboldFacesReachTheQtFont)
{
    TFont font;
    font.SetStyle(TFontStyle::fsBold | TFontStyle::fsUnderline);
    EXPECT_EQ(font.toQFont().weight(), QFont::Bold);
    EXPECT_TRUE(font.toQFont().underline());
    EXPECT_FALSE(font.toQFont().italic());
    // Clears bold first, so that the weight can come from the face name alone.
    font.SetStyle({});
    font.SetName("Segoe UI Semibold");
    EXPECT_EQ(font.toQFont().weight(), QFont::DemiBold);
}

TEST(Font, EveryChangeNotifiesButCopiesDoNotTakeTheHandler)
{
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    font.SetName("Segoe UI");
    font.SetSize(9);
    font.SetHeight(-20);
    font.SetColor(clRed);
    font.SetStyle(TFontStyle::fsItalic);
    EXPECT_EQ(changes, 5);

    TFont copy = font;
    EXPECT_FALSE(copy.OnChange);
    EXPECT_EQ(copy.Height(), -20);
    // Has no handler to call, so the count stays at 5. The assignment below adds one and leaves
    // the font's own handler in place.
    copy.SetSize(30);
    font = copy;
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(font.Size(), 30);
}

TEST(FontSubstitutions, WindowsFamiliesResolveToInstalledStandIns)
{
    InstallFontSubstitutions();
    const QStringList installed = QFontDatabase::families();
    for (const char *family : {"Segoe UI", "Tahoma"}) {
        if (installed.contains(family))
            continue;
        // QFont gives back the family asked for; QFontInfo tells which one was matched.
        const QString used = QFontInfo(QFont(family)).family();
        EXPECT_TRUE(used == "Selawik" || used == "Noto Sans" || used == "DejaVu Sans")
            << family << " became " << used.toStdString();
    }
}

} // namespace
