/*
 * Converts pictures to bitmaps, keeping the per-pixel alpha of 8-bit PNG images by writing the
 * 32-bit rows by hand. Everything else is left to the bitmap's own Assign.
 */
#include "drawing/PngConversion.h"

#include <algorithm>

void PngImageAssignToBitmap(TBitmap &Bitmap, const TPngImage *PngImage, bool IsPremultipledBitmap)
{
    if (!PngImage || PngImage->Empty()) {
        Bitmap.SetSize(0, 0);
        return;
    }
    // The loop below reads one byte per sample or palette index, which holds only at a depth of 8.
    if (PngImage->TransparencyMode() != TPNGTransparencyMode::ptmPartial || PngImage->BitDepth() != 8) {
        Bitmap.Assign(*PngImage);
        return;
    }
    // The format is set while the bitmap is empty and the size comes last, so the rows have the
    // four bytes per pixel that the loop steps by.
    Bitmap.SetSize(0, 0);
    Bitmap.SetAlphaFormat(IsPremultipledBitmap ? TAlphaFormat::afPremultiplied : TAlphaFormat::afDefined);
    Bitmap.SetPixelFormat(TPixelFormat::pf32bit);
    Bitmap.SetSize(PngImage->Width(), PngImage->Height());

    for (int y = 0; y < Bitmap.Height(); ++y) {
        const std::uint8_t *colour = PngImage->Scanline(y);
        const std::uint8_t *alpha = PngImage->AlphaScanline(y);
        std::uint8_t *out = Bitmap.ScanLine(y);
        for (int x = 0; x < Bitmap.Width(); ++x, out += 4) {
            std::uint8_t a;
            switch (PngImage->ColorType()) {
            case TPngColorType::RGBAlpha:
                // The colour row holds three bytes per pixel in the bitmap's own order, blue,
                // green, red, so they are copied unchanged.
                std::copy_n(colour + 3 * x, 3, out);
                a = alpha[x];
                break;
            case TPngColorType::Palette: {
                // An index past the palette (a damaged file) reads as black.
                const auto &palette = PngImage->Palette();
                const TPngPaletteEntry entry =
                    colour[x] < palette.size() ? palette[colour[x]] : TPngPaletteEntry{};
                out[0] = entry.Blue;
                out[1] = entry.Green;
                out[2] = entry.Red;
                a = PngImage->PaletteAlpha(colour[x]);
                break;
            }
            default: // grey with alpha
                out[0] = out[1] = out[2] = colour[x];
                a = alpha[x];
                break;
            }
            // For example, colour 200 with alpha 128 becomes 200 * 128 / 255 = 100, and any colour
            // with alpha 0 becomes 0. The product is computed as int, so it does not overflow a
            // byte.
            if (IsPremultipledBitmap)
                for (int c = 0; c < 3; ++c)
                    out[c] = std::uint8_t(out[c] * a / 255);
            out[3] = a;
        }
    }
}

void GraphicAssignToBitmap(TBitmap &Bitmap, const TGraphic &Graphic)
{
    // The cast also matches classes derived from TPngImage, such as TPNGObject.
    if (const auto *png = dynamic_cast<const TPngImage *>(&Graphic))
        PngImageAssignToBitmap(Bitmap, png, true);
    else
        Bitmap.Assign(Graphic);
}
