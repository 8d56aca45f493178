/*
 * Checks reading PNG data and turning it into 32-bit bitmaps. Small files are written by a
 * fixture, loaded, converted and compared byte by byte. In the cases here, partial transparency at
 * 8 bits gives straight or premultiplied pixels as the caller asks, while the other kinds come out
 * premultiplied even when straight pixels are requested. The last tests cover missing images,
 * assignment from any picture, and stored pictures, which depend on a registration shared by the
 * whole program.
 */
#include "drawing/PngConversion.h"
#include "PngFixture.h"
#include "drawing/PNGObject.h"
#include "platform/graphics/Picture.h"
#include "support/Hex.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// A failed load is reported as a test failure, but the image is returned all the same and the test
// goes on.
TPngImage load(const PngFixture &fixture)
{
    TPngImage image;
    EXPECT_TRUE(image.LoadFromData(fixture.write()));
    return image;
}

// The bitmap's bytes, blue, green, red, alpha per pixel, row after row.
QByteArrayView bytesOf(const std::uint8_t *bytes, int count)
{
    return {reinterpret_cast<const char *>(bytes), count};
}

// Collects the bitmap one scan line at a time, so nothing is assumed about how rows lie in memory.
QByteArray pixels(TBitmap &bitmap)
{
    QByteArray result;
    for (int y = 0; y < bitmap.Height(); ++y)
        result += bytesOf(bitmap.ScanLine(y), 4 * bitmap.Width());
    return result;
}

// One row of pixels.
PngFixture row(int colorType, std::vector<std::uint8_t> samples, int width, int bitDepth = 8)
{
    PngFixture fixture;
    fixture.width = width;
    fixture.colorType = colorType;
    fixture.bitDepth = bitDepth;
    fixture.samples = std::move(samples);
    return fixture;
}

PngFixture rgbaPixel()
{
    return row(PNG_COLOR_TYPE_RGB_ALPHA, {50, 100, 200, 128}, 1);
}

PngFixture greyAlpha()
{
    return row(PNG_COLOR_TYPE_GRAY_ALPHA, {90, 51, 255, 0}, 2);
}

// Index 0 clear, 1 half, 2 left out of the tRNS chunk.
PngFixture palette(std::vector<std::uint8_t> alphas = {0, 128})
{
    // Three palette entries but two alphas by default: an entry without an alpha counts as opaque,
    // 255.
    PngFixture fixture = row(PNG_COLOR_TYPE_PALETTE, {0, 1, 2}, 3);
    fixture.palette = {{30, 20, 10}, {200, 100, 50}, {1, 2, 3}};
    fixture.paletteAlpha = std::move(alphas);
    return fixture;
}

// The transparent colour is a key stored beside the pixels; without one the picture is fully
// opaque.
PngFixture rgbPair(std::optional<png_color_16> transparent = std::nullopt)
{
    PngFixture fixture = row(PNG_COLOR_TYPE_RGB, {50, 100, 200, 1, 2, 3}, 2);
    fixture.transparentColour = transparent;
    return fixture;
}

TEST(PngImage, ReadsTheHeaderTheRowsAndTheTransparencyMode)
{
    const TPngImage rgba = load(rgbaPixel());
    EXPECT_EQ(rgba.ColorType(), TPngColorType::RGBAlpha);
    EXPECT_EQ(rgba.BitDepth(), 8);
    EXPECT_EQ(rgba.TransparencyMode(), TPNGTransparencyMode::ptmPartial);
    // The samples were red 50, green 100, blue 200; a scan line holds them as blue, green, red,
    // and alpha is kept in a line of its own.
    EXPECT_EQ(hexBytes(bytesOf(rgba.Scanline(0), 3)), "c8 64 32");
    EXPECT_EQ(rgba.AlphaScanline(0)[0], 128);

    const TPngImage indexed = load(palette());
    EXPECT_EQ(indexed.TransparencyMode(), TPNGTransparencyMode::ptmPartial);
    EXPECT_EQ(indexed.Palette().at(1).Blue, 50);
    EXPECT_EQ(indexed.PaletteAlpha(1), 128);
    EXPECT_EQ(indexed.PaletteAlpha(2), 255);
    // The alpha of an indexed picture belongs to its palette, so there is no alpha line.
    EXPECT_EQ(indexed.AlphaScanline(0), nullptr);

    // Alphas of only 0 and 255 count as on or off. In the next line the key is black, which
    // neither pixel has, so the mode follows from the key being present and not from the pixels.
    EXPECT_EQ(load(palette({0, 255})).TransparencyMode(), TPNGTransparencyMode::ptmBit);
    EXPECT_EQ(load(rgbPair(png_color_16{})).TransparencyMode(), TPNGTransparencyMode::ptmBit);
    EXPECT_EQ(load(rgbPair()).TransparencyMode(), TPNGTransparencyMode::ptmNone);
}

// A failed load must leave the earlier picture in place: after three refusals the width is still 1
// and saving returns the first file byte for byte. The third file is refused although it is
// written whole; its row is 16385 pixels wide.
TEST(PngImage, RefusesDataThatIsNotAWholePng)
{
    TPngImage image = load(rgbaPixel());
    const QByteArray whole = rgbaPixel().write();
    EXPECT_FALSE(image.LoadFromData(whole.left(whole.size() / 2)));
    EXPECT_FALSE(image.LoadFromData("not a picture"));
    EXPECT_FALSE(
        image.LoadFromData(row(PNG_COLOR_TYPE_GRAY, std::vector<std::uint8_t>(16385), 16385).write()));
    EXPECT_EQ(image.Width(), 1);
    EXPECT_EQ(image.SaveToData(), whole);
}

// A file, the requested alpha form and the bytes expected from it.
struct DirectCase
{
    const char *name;
    PngFixture fixture;
    bool premultiplied;
    const char *bytes;
};

class PngDirectConversion : public ::testing::TestWithParam<DirectCase>
{
};

TEST_P(PngDirectConversion, WritesBlueGreenRedAlpha)
{
    const DirectCase &c = GetParam();
    const TPngImage image = load(c.fixture);
    TBitmap bitmap(5, 5); // whatever it held before goes
    PngImageAssignToBitmap(bitmap, &image, c.premultiplied);
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf32bit);
    EXPECT_EQ(bitmap.AlphaFormat(),
              c.premultiplied ? TAlphaFormat::afPremultiplied : TAlphaFormat::afDefined);
    EXPECT_EQ(bitmap.Width(), c.fixture.width);
    EXPECT_EQ(hexBytes(pixels(bitmap)), c.bytes);
}

// Premultiplying 200, 100 and 50 by 128 / 255 gives 100.4, 50.2 and 25.1, kept as 64, 32 and 19 in
// hex. Grey 90 at alpha 51 gives 18, or 12 in hex. Straight output keeps the colour under an alpha
// of 0, as in 0a 14 1e 00, while premultiplied output clears it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngDirectConversion,
    ::testing::Values(DirectCase{"RgbaStraight", rgbaPixel(), false, "c8 64 32 80"},
                      DirectCase{"RgbaPremultipliedRoundsDown", rgbaPixel(), true, "64 32 19 80"},
                      DirectCase{"PaletteStraight", palette(), false, "0a 14 1e 00 32 64 c8 80 03 02 01 ff"},
                      DirectCase{"PalettePremultiplied", palette(), true,
                                 "00 00 00 00 19 32 64 80 03 02 01 ff"},
                      DirectCase{"GreyAlphaStraight", greyAlpha(), false, "5a 5a 5a 33 ff ff ff 00"},
                      DirectCase{"GreyAlphaPremultiplied", greyAlpha(), true, "12 12 12 33 00 00 00 00"}),
    [](const auto &info) { return std::string(info.param.name); });

struct GenericCase
{
    const char *name;
    PngFixture fixture;
    const char *bytes; // premultiplied, as Qt decodes the file
};

class PngGenericConversion : public ::testing::TestWithParam<GenericCase>
{
};

TEST_P(PngGenericConversion, TakesTheSizeAndPixelsWithAlpha)
{
    const GenericCase &c = GetParam();
    const TPngImage image = load(c.fixture);
    TBitmap bitmap;
    // Straight pixels are requested, yet the expected bytes are premultiplied: these pictures do
    // not follow the flag.
    PngImageAssignToBitmap(bitmap, &image, false);
    EXPECT_EQ(bitmap.Width(), c.fixture.width);
    EXPECT_EQ(bitmap.Height(), c.fixture.height);
    EXPECT_EQ(hexBytes(pixels(bitmap)), c.bytes);
}

// The key {0, 1, 2, 3, 0} holds index, red, green, blue and grey, so it matches the second pixel
// and clears it. Samples of 16 bits take two bytes each. The names must consist of letters, digits
// and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngGenericConversion,
    ::testing::Values(
        GenericCase{"Opaque", rgbPair(), "c8 64 32 ff 03 02 01 ff"},
        GenericCase{"OneTransparentColour", rgbPair(png_color_16{0, 1, 2, 3, 0}), "c8 64 32 ff 00 00 00 00"},
        GenericCase{"PaletteAlphasAllOnOrOff", palette({0, 255}), "00 00 00 00 32 64 c8 ff 03 02 01 ff"},
        GenericCase{"SixteenBitAlpha",
                    row(PNG_COLOR_TYPE_RGB_ALPHA, {0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF}, 1, 16),
                    "00 00 ff ff"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PngConversion, MissingOrEmptyImageLeavesAnEmptyBitmap)
{
    TBitmap bitmap(3, 3);
    PngImageAssignToBitmap(bitmap, nullptr, true);
    EXPECT_TRUE(bitmap.Empty());
    // Gives the bitmap a size again, so that the second call has something to clear.
    bitmap.SetSize(3, 3);
    const TPngImage empty;
    PngImageAssignToBitmap(bitmap, &empty, true);
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
}

// A PNG arrives premultiplied, while a bitmap keeps both its bytes and its alpha format.
// Premultiplying the sevens, with an alpha of 7, would have turned the colours to 0.
TEST(PngConversion, GraphicAssignPremultipliesPngsAndCopiesOtherPictures)
{
    const TPNGObject png = [] {
        TPNGObject image;
        image.LoadFromData(rgbaPixel().write());
        return image;
    }();
    TBitmap bitmap;
    GraphicAssignToBitmap(bitmap, png);
    EXPECT_EQ(hexBytes(pixels(bitmap)), "64 32 19 80");

    TBitmap source(1, 1, TPixelFormat::pf32bit);
    source.SetAlphaFormat(TAlphaFormat::afDefined);
    std::fill_n(source.ScanLine(0), 4, 7);
    GraphicAssignToBitmap(bitmap, source);
    EXPECT_EQ(bitmap.AlphaFormat(), TAlphaFormat::afDefined);
    EXPECT_EQ(hexBytes(pixels(bitmap)), "07 07 07 07");
}

TEST(PNGObject, StoredPicturesOfTheClassLoadOnlyWhileItIsRegistered)
{
    TPNGObject png;
    ASSERT_TRUE(png.LoadFromData(rgbaPixel().write()));
    TPicture picture;
    picture.SetGraphic(&png);
    const QByteArray stored = picture.StoredData();
    // The stored form begins with the length of the class name, 0x0a for the ten letters of
    // TPNGObject, followed by the name.
    EXPECT_TRUE(stored.startsWith("\x0aTPNGObject"));

    TPicture loaded;
    // Has to run before RegisterPNGObject, because the registration is global and outlasts the
    // picture objects. For the same reason the test unregisters the class at its end.
    EXPECT_FALSE(loaded.LoadFromStoredData(stored));
    RegisterPNGObject();
    EXPECT_TRUE(loaded.LoadFromStoredData(stored));
    ASSERT_NE(dynamic_cast<TPNGObject *>(loaded.Graphic()), nullptr);
    EXPECT_EQ(loaded.Width(), 1);
    // Offered for no file extension: .png files still load as the platform's PNG class.
    UnregisterPNGObject();
    EXPECT_FALSE(TPicture().LoadFromStoredData(stored));
}

} // namespace
