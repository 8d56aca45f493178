#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

// zlib streams taken a piece at a time, so that a large file never sits in memory whole in both
// forms at once.

// Compresses for speed rather than size (Huffman coding alone, about twice as fast as zlib's fastest
// level, for about half the size of text rather than a third): what it keeps is read back rarely,
// and compressing must cost a run little.
class Deflater
{
public:
    Deflater();
    ~Deflater();
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    // Appends to out what piece makes ready of the stream.
    void push(QByteArrayView piece, QByteArray &out);
    // Appends the rest of the stream to out; the stream is then complete, and push begins the next.
    void finish(QByteArray &out);

private:
    struct State;
    std::unique_ptr<State> d;
};

class Inflater
{
public:
    Inflater();
    ~Inflater();
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    // Appends the plain bytes of piece to out; false when the stream is damaged or goes on past
    // its end.
    bool push(QByteArrayView piece, QByteArray &out);
    // The whole stream has come, its check sum right.
    bool complete() const;

private:
    struct State;
    std::unique_ptr<State> d;
};
