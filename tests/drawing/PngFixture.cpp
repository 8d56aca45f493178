/*
 * Encodes the fixture's samples into an in-memory PNG with libpng. The write callback appends the
 * bytes libpng hands out to a QByteArray, and the error callback ends the process.
 */
#include "PngFixture.h"

#include <QtGlobal>

namespace {

void append(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

[[noreturn]] void fail(png_structp, png_const_charp message)
{
    // libpng requires that its error handler does not return; ending the process spares write() a
    // setjmp.
    qFatal("PNG fixture: %s", message);
}

} // namespace

QByteArray PngFixture::write() const
{
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, append, nullptr);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!paletteAlpha.empty())
        png_set_tRNS(png, info, paletteAlpha.data(), int(paletteAlpha.size()), nullptr);
    if (transparentColour)
        png_set_tRNS(png, info, nullptr, 0, &*transparentColour);
    png_write_info(png, info);
    // The row length comes from the data: 2 x 2 RGBA at 8 bits has 16 samples, so 8 bytes a row. A
    // height of 0 would divide by zero.
    const std::size_t rowBytes = samples.size() / height;
    for (int y = 0; y < height; ++y)
        png_write_row(png, samples.data() + y * rowBytes);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}
