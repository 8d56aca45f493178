#include "platform/system/Compression.h"

#include <new>
#include <zlib.h>

namespace {

// Output grows by this much whenever zlib fills what it was given.
constexpr qsizetype outputStep = 256 << 10;

// Runs step (deflate or inflate) over input until it is taken and zlib has nothing more to give;
// the zlib status of the last step.
template <typename Step> int drain(z_stream &stream, QByteArrayView input, QByteArray &out, Step step)
{
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data()));
    stream.avail_in = uInt(input.size());
    int status = Z_OK;
    do {
        const qsizetype used = out.size();
        out.resize(used + outputStep);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        stream.avail_out = uInt(outputStep);
        status = step();
        out.resize(out.size() - qsizetype(stream.avail_out));
    } while ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0);
    return status;
}

} // namespace

struct Deflater::State
{
    z_stream stream = {};
};

Deflater::Deflater() : d(std::make_unique<State>())
{
    if (deflateInit2(&d->stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, 8, Z_HUFFMAN_ONLY) != Z_OK)
        throw std::bad_alloc();
}

Deflater::~Deflater()
{
    deflateEnd(&d->stream);
}

void Deflater::push(QByteArrayView piece, QByteArray &out)
{
    // Pieces larger than zlib counts are given in parts.
    constexpr qsizetype most = qsizetype(1) << 30;
    for (qsizetype at = 0; at < piece.size(); at += most)
        drain(d->stream, piece.sliced(at, qMin(most, piece.size() - at)), out,
              [this] { return deflate(&d->stream, Z_NO_FLUSH); });
}

void Deflater::finish(QByteArray &out)
{
    drain(d->stream, {}, out, [this] { return deflate(&d->stream, Z_FINISH); });
    // Cheaper than a new stream, whose memory would be taken and cleared again.
    deflateReset(&d->stream);
}

struct Inflater::State
{
    z_stream stream = {};
    bool ended = false;
};

Inflater::Inflater() : d(std::make_unique<State>())
{
    if (inflateInit(&d->stream) != Z_OK)
        throw std::bad_alloc();
}

Inflater::~Inflater()
{
    inflateEnd(&d->stream);
}

bool Inflater::push(QByteArrayView piece, QByteArray &out)
{
    if (d->ended)
        return piece.isEmpty();
    const int status = drain(d->stream, piece, out, [this] { return inflate(&d->stream, Z_NO_FLUSH); });
    d->ended = status == Z_STREAM_END;
    if (d->ended)
        return d->stream.avail_in == 0;
    return status == Z_OK || status == Z_BUF_ERROR;
}

bool Inflater::complete() const
{
    return d->ended;
}
