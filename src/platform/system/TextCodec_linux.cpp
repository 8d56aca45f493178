/*
 * Implements the ANSI functions as a fixed Windows-1252, without asking the system. Both
 * directions use the same table for 0x80..0x9F, and the other bytes equal their code points, which
 * makes encoding the exact inverse of decoding.
 */
#include "platform/system/TextCodec.h"

#include <algorithm>
#include <iterator>

namespace {

// 0x80..0x9F of Windows-1252; the bytes it leaves undefined map to the C1 control of the same value.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString decodeAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    auto out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[i] = byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

std::optional<QByteArray> encodeAnsi(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // U+0080..U+009F must go through the table: U+0081 is in it, but U+0080 is not and so
        // cannot be encoded.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes[i] = char(c);
            continue;
        }
        const auto high = std::find(std::begin(windows1252High), std::end(windows1252High), c);
        if (high == std::end(windows1252High))
            return std::nullopt;
        // The position in the table gives the byte: U+2019 is at index 18, so it becomes 0x92.
        bytes[i] = char(0x80 + (high - std::begin(windows1252High)));
    }
    return bytes;
}

QString ansiCodePageName()
{
    return QStringLiteral("Windows-1252");
}
