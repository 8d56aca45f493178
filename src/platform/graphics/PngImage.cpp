/*
 * Decodes PNG bytes held in memory with libpng and splits the result into colour rows and, for
 * types with alpha, separate alpha rows. LoadFromData sets up libpng, and decode pulls the bytes
 * through a read callback into a temporary result. Errors leave decode by a long jump, and the
 * object's fields change only after it has succeeded. The original bytes are kept as well: ToImage
 * decodes them anew through Qt, while the scanline and transparency queries use the split data.
 */
#include "platform/graphics/PngImage.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <png.h>

namespace {

struct Source
{
    const QByteArray &data;
    qsizetype position = 0;
};

// At 4 bytes per pixel the largest picture takes 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr png_uint_32 maxSide = 16384;

void readFromSource(png_structp png, png_bytep out, png_size_t length)
{
    auto *source = static_cast<Source *>(png_get_io_ptr(png));
    // Position never passes the end of the data, so the difference is not negative. png_error does
    // not return, so the copy below runs only when enough bytes are left.
    if (length > static_cast<png_size_t>(source->data.size() - source->position))
        png_error(png, "truncated");
    std::memcpy(out, source->data.constData() + source->position, length);
    source->position += static_cast<qsizetype>(length);
}

// Damaged files are an ordinary result here, so libpng stays quiet about them.
[[noreturn]] void quietError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void quietWarning(png_structp, png_const_charp) {}

// What one read gives; filled in a frame that holds no objects a long jump could skip.
struct Decoded
{
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    std::vector<TPngPaletteEntry> palette;
    std::vector<std::uint8_t> paletteAlpha;
    bool hasTransparency = false;
    std::vector<std::uint8_t> pixels; // interleaved, as libpng hands them over
    std::vector<png_bytep> rows;
    std::size_t rowBytes = 0;
};

// Keep objects with destructors out of this function's locals, because a long jump would skip
// them; whatever needs cleaning up lives in the caller's frame. The setjmp has to come before the
// libpng calls that can fail.
bool decode(png_structp png, png_infop info, Source &source, Decoded &out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, readFromSource);
    // A header may claim any size; pictures here are small, memory is not endless.
    png_set_user_limits(png, maxSide, maxSide);
    png_read_info(png, info);
    png_get_IHDR(png, info, &out.width, &out.height, &out.bitDepth, &out.colorType, nullptr, nullptr,
                 nullptr);

    png_colorp palette = nullptr;
    int paletteSize = 0;
    if (png_get_PLTE(png, info, &palette, &paletteSize))
        for (int i = 0; i < paletteSize; ++i)
            out.palette.push_back({palette[i].blue, palette[i].green, palette[i].red});
    // libpng owns the alpha array, so it is copied. For grey and RGB images the chunk names one
    // transparent colour instead, and only its presence is noted.
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    if (png_get_tRNS(png, info, &alphas, &alphaCount, nullptr)) {
        out.hasTransparency = true;
        if (out.colorType == PNG_COLOR_TYPE_PALETTE)
            out.paletteAlpha.assign(alphas, alphas + alphaCount);
    }

    // The transformations must be requested before png_read_update_info, which works out the row
    // size they lead to. A 2-bit palette row 10 pixels wide, for example, grows from 3 bytes to
    // 10.
    png_set_packing(png);
    png_set_strip_16(png);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    out.rowBytes = png_get_rowbytes(png, info);
    out.pixels.resize(out.rowBytes * out.height);
    out.rows.resize(out.height);
    for (png_uint_32 y = 0; y < out.height; ++y)
        out.rows[y] = out.pixels.data() + y * out.rowBytes;
    // Reads all passes of an interlaced image, which is why every row needs its place in memory
    // beforehand.
    png_read_image(png, out.rows.data());
    return true;
}

} // namespace

bool TPngImage::LoadFromData(const QByteArray &data)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Source source{data};
    Decoded decoded;
    const bool ok = info && decode(png, info, source, decoded);
    // Reached after success and failure alike; it also accepts the null pointers left by a failed
    // creation.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok)
        return false;

    m_data = data;
    m_width = static_cast<int>(decoded.width);
    m_height = static_cast<int>(decoded.height);
    m_bitDepth = decoded.bitDepth;
    m_colorType = static_cast<TPngColorType>(decoded.colorType);
    m_hasTransparency = decoded.hasTransparency;
    m_palette = std::move(decoded.palette);
    m_paletteAlpha = std::move(decoded.paletteAlpha);

    // Split interleaved alpha off into rows of its own.
    const std::size_t channels = colourBytesPerPixel();
    // The helpers go by m_colorType, so it has to be set by now. An RGBAlpha image 10 pixels wide
    // has a stride of 3 + 1 = 4: each 40-byte row becomes 30 colour bytes and 10 alpha bytes.
    const std::size_t stride = channels + (hasAlphaRows() ? 1 : 0);
    m_colour.resize(colourRowBytes() * m_height);
    m_alpha.assign(hasAlphaRows() ? std::size_t(m_width) * m_height : 0, 0);
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t *in = decoded.rows[y];
        std::uint8_t *colour = m_colour.data() + y * colourRowBytes();
        for (int x = 0; x < m_width; ++x, in += stride) {
            std::copy(in, in + channels, colour + x * channels);
            if (hasAlphaRows())
                m_alpha[std::size_t(y) * m_width + x] = in[channels];
        }
    }
    return true;
}

QImage TPngImage::ToImage() const
{
    return QImage::fromData(m_data, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool TPngImage::hasAlphaRows() const
{
    return m_colorType == TPngColorType::GrayscaleAlpha || m_colorType == TPngColorType::RGBAlpha;
}

std::size_t TPngImage::colourBytesPerPixel() const
{
    return m_colorType == TPngColorType::RGB || m_colorType == TPngColorType::RGBAlpha ? 3 : 1;
}

const std::uint8_t *TPngImage::AlphaScanline(int y) const
{
    // The row number is not checked; it must lie from 0 to the height less one.
    return hasAlphaRows() ? m_alpha.data() + std::size_t(y) * m_width : nullptr;
}

std::uint8_t TPngImage::PaletteAlpha(int index) const
{
    return index >= 0 && std::size_t(index) < m_paletteAlpha.size() ? m_paletteAlpha[index] : 255;
}

TPNGTransparencyMode TPngImage::TransparencyMode() const
{
    if (hasAlphaRows())
        return TPNGTransparencyMode::ptmPartial;
    if (!m_hasTransparency)
        return TPNGTransparencyMode::ptmNone;
    // Palette alphas 0 and 255 alone give ptmBit, while a single 128 gives ptmPartial. For a grey
    // or RGB image with a transparent colour the list is empty, which also gives ptmBit.
    const bool partial = std::any_of(m_paletteAlpha.begin(), m_paletteAlpha.end(),
                                     [](std::uint8_t alpha) { return alpha != 0 && alpha != 255; });
    return partial ? TPNGTransparencyMode::ptmPartial : TPNGTransparencyMode::ptmBit;
}
