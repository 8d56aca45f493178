/*
 * Checks and converts UTF-8 and UTF-16 text, leaving the plain UTF-8 conversions to Qt. The
 * validity check and the escaping decoder use the same test for a well-formed sequence, so they
 * agree on which bytes are bad. The strict decoder runs the check first and converts only input
 * that passed. Nothing is kept between calls.
 */
#include "platform/system/TextCodec.h"

#include <QStringDecoder>
#include <QtEndian>
#include <cstring>

namespace {

// Length of the well-formed sequence that starts at p (Unicode table 3-7), or 0.
int wellFormedLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char b0 = p[0];
    // The bound is tested before the byte is read, so a sequence cut off by end fails without
    // reading past it.
    const auto continuation = [&](int i, unsigned char lo, unsigned char hi) {
        return p + i < end && p[i] >= lo && p[i] <= hi;
    };
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return continuation(1, 0x80, 0xBF) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        // Only the second byte's range varies: E0 9F BF would be an overlong U+07FF, and ED A0 80
        // would be the surrogate U+D800.
        const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
        return continuation(1, lo, hi) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        // F0 8F BF BF would be an overlong U+FFFF, and F4 90 80 80 would be U+110000, one past the
        // last code point.
        const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, lo, hi) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Qt's UTF-8 decoding, but keeping a leading U+FEFF: which marks to skip is the caller's choice.
QString fromUtf8KeepingMark(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace

Utf8Check checkUtf8(QByteArrayView bytes)
{
    bool ascii = true;
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        // Most text is ASCII: skip it 32 bytes at a time, then eight.
        while (end - p >= 32) {
            quint64 words[4];
            std::memcpy(words, p, sizeof words);
            // A non-ASCII byte has its top bit set, so one test of the combined words covers all
            // 32 bytes.
            if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull)
                break;
            p += 32;
        }
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080ull)
                break;
            p += 8;
        }
        // The block loops may have used up the input, and the next test reads *p.
        if (p == end)
            break;
        // Single steps cover a short tail and the ASCII bytes in front of a non-ASCII one.
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = wellFormedLength(p, end);
        if (length == 0)
            return Utf8Check::Invalid;
        p += length;
        ascii = false;
    }
    return ascii ? Utf8Check::Ascii : Utf8Check::Valid;
}

std::optional<QString> decodeUtf8Strict(QByteArrayView bytes)
{
    if (checkUtf8(bytes) == Utf8Check::Invalid)
        return std::nullopt;
    return fromUtf8KeepingMark(bytes);
}

QString decodeUtf16(QByteArrayView bytes, Utf16Order order)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    auto out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < units; ++i) {
        const char *pair = bytes.data() + 2 * i;
        out[i] = order == Utf16Order::LittleEndian ? qFromLittleEndian<char16_t>(pair)
                                                   : qFromBigEndian<char16_t>(pair);
    }
    return text;
}

QByteArray encodeUtf16(QStringView text, Utf16Order order)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (order == Utf16Order::LittleEndian)
            qToLittleEndian<char16_t>(text[i].unicode(), bytes.data() + 2 * i);
        else
            qToBigEndian<char16_t>(text[i].unicode(), bytes.data() + 2 * i);
    }
    return bytes;
}

QByteArray encodeUtf8(const QString &text)
{
    if (QStringView(text).isValidUtf16())
        return text.toUtf8();
    // Qt writes "?" for an unpaired surrogate; the Windows encoder writes U+FFFD.
    QString repaired = text;
    // A proper pair is stepped over whole. In D800 D83D DE00 the first unit is replaced and the
    // other two stay.
    for (qsizetype i = 0; i < repaired.size(); ++i) {
        const QChar c = repaired[i];
        if (c.isHighSurrogate() && i + 1 < repaired.size() && repaired[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            repaired[i] = QChar::ReplacementCharacter;
    }
    return repaired.toUtf8();
}

QString decodeUtf8Escaped(QByteArrayView bytes)
{
    QString text;
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        auto run = p;
        // The run grows over well-formed sequences and stops at the first bad byte, where the
        // length is 0.
        for (int length; run < end && (length = *run < 0x80 ? 1 : wellFormedLength(run, end)) > 0;)
            run += length;
        text += fromUtf8KeepingMark(QByteArrayView(p, run));
        // One byte is escaped before scanning resumes: 41 E2 82 42 gives A, U+DCE2, U+DC82, B. A
        // byte that stops a run is at least 0x80, so the result never falls below U+DC80.
        if (run < end)
            text += QChar(char16_t(0xDC00 + *run++));
        p = run;
    }
    return text;
}

QByteArray encodeUtf8Escaped(const QString &text)
{
    QByteArray bytes;
    qsizetype from = 0;
    // The extra step at i == size writes out the text after the last escape.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // A low surrogate after a high one belongs to a real character: D83D DC80 is U+1F480 and
        // must not be split.
        const bool escaped = i < text.size() && text[i].unicode() >= 0xDC80 && text[i].unicode() <= 0xDCFF &&
                             (i == 0 || !text[i - 1].isHighSurrogate());
        if (i == text.size() || escaped) {
            bytes += encodeUtf8(text.sliced(from, i - from));
            if (escaped)
                bytes += char(text[i].unicode() - 0xDC00);
            from = i + 1;
        }
    }
    return bytes;
}
