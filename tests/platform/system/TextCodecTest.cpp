/*
 * Checks the conversions between bytes and QString for UTF-8, UTF-16 and the ANSI code page.
 * Strict UTF-8 decoding refuses bad input, while the escaped form carries stray bytes through a
 * QString and back. Most tables sit on the limits of an encoding, and several tests encode what
 * they decoded to show that nothing is lost.
 */
#include "platform/system/TextCodec.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(TextCodec, StrictUtf8RejectsEveryIllFormedSequence)
{
    // Covers stray continuation bytes, overlong forms (C0 80 for U+0000), encoded surrogates (ED
    // A0 80 is U+D800), values past U+10FFFF (F4 90 80 80 is U+110000) and truncated sequences. In
    // "abcdefgh\xE9xyz" the bad byte follows eight ASCII ones, so a check that takes several bytes
    // at a time must still find it.
    const QByteArray illFormed[] = {
        "\x80",
        "a\xBF",
        "\xC0\x80",
        "\xC1\xBF",
        "\xC3",
        "\xE0\x80\x80",
        "\xE0\x9F\xBF",
        "\xED\xA0\x80",
        "\xED\xBF\xBF",
        "\xE2\x82",
        "\xF0\x8F\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF5\x80\x80\x80",
        "\xF8\x88\x80\x80\x80",
        "\xFF",
        "\xFE\xFF",
        "abcdefgh\xE9xyz",
        "\xF0\x9F\x98",
    };
    for (const QByteArray &bytes : illFormed) {
        EXPECT_EQ(checkUtf8(bytes), Utf8Check::Invalid) << bytes.toHex().constData();
        EXPECT_FALSE(decodeUtf8Strict(bytes)) << bytes.toHex().constData();
    }
}

TEST(TextCodec, StrictUtf8AcceptsWellFormedText)
{
    // The pairs are the first and last characters of each length: C2 80 is U+0080 and DF BF is
    // U+07FF. The three-byte row also has U+D7FF and U+E000, the neighbours of the surrogate
    // range.
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"", ""},
        {QByteArray("a\0b", 3), QString::fromUtf8("a\0b", 3)},
        {"\xC2\x80\xDF\xBF", QString::fromUtf16(u"\u0080\u07FF")},
        {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", QString::fromUtf16(u"\u0800\uD7FF\uE000\uFFFF")},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", QString::fromUtf16(u"\U00010000\U0010FFFF")},
        {"\xEF\xBB\xBFx", QChar(0xFEFF) + QString("x")}, // a mark is text here; callers skip it
        {"long ascii run then \xC3\xA9", QString::fromUtf16(u"long ascii run then é")},
    };
    for (const auto &c : cases) {
        const auto text = decodeUtf8Strict(c.bytes);
        // Stops here on failure, since the optional is dereferenced below.
        ASSERT_TRUE(text) << c.bytes.toHex().constData();
        // True for empty input as well, so an empty text is expected to be Ascii.
        const bool ascii = std::all_of(c.bytes.begin(), c.bytes.end(), [](char b) { return b >= 0; });
        EXPECT_EQ(checkUtf8(c.bytes), ascii ? Utf8Check::Ascii : Utf8Check::Valid)
            << c.bytes.toHex().constData();
        EXPECT_EQ(*text, c.text) << c.bytes.toHex().constData();
    }
}

TEST(TextCodec, EscapedUtf8KeepsEveryByte)
{
    const QByteArray names[] = {
        "plain.txt",
        "caf\xC3\xA9.txt",
        "caf\xE9.txt",      // Latin-1
        "\xFF\xFE\x80.txt", // nothing but stray bytes
        "\xEF\xBB\xBFmark",
        "\xED\xA0\x80",                 // an encoded surrogate is ill-formed
        "\xF0\x9F\x98\x80\xF0\x9F\x98", // a pair, then a truncated sequence
        QByteArray("a\0b", 3),
    };
    for (const QByteArray &name : names) {
        const QString text = decodeUtf8Escaped(name);
        EXPECT_EQ(encodeUtf8Escaped(text), name) << name.toHex().constData();
    }
    // A stray byte becomes the unit 0xDC00 plus its value: 0xE9 gives U+DCE9, which encoding turns
    // back into the byte.
    EXPECT_EQ(decodeUtf8Escaped("caf\xE9"), QString("caf") + QChar(0xDCE9));
    EXPECT_EQ(decodeUtf8Escaped("caf\xC3\xA9"), QString::fromUtf16(u"café"));
    // U+D800 does not stand for a byte, so it is written as the replacement character U+FFFD, EF
    // BF BD.
    EXPECT_EQ(encodeUtf8Escaped(QString("a") + QChar(0xD800)), QByteArray("a\xEF\xBF\xBD"));
}

TEST(TextCodec, Utf16TakesUnitsAsTheyAreAndDropsAnOddByte)
{
    // The units are 0x0061 and 0xD800; the unpaired surrogate is kept and the fifth byte, z, has
    // no partner and is dropped. The explicit length is needed because of the zero bytes.
    EXPECT_EQ(decodeUtf16(QByteArray("a\0\x00\xD8z", 5), Utf16Order::LittleEndian),
              QString::fromUtf16(u"a") + QChar(0xD800));
    EXPECT_EQ(decodeUtf16(QByteArray("\0a\x20\xAC", 4), Utf16Order::BigEndian), QString::fromUtf16(u"a€"));
    EXPECT_EQ(decodeUtf16("", Utf16Order::BigEndian), QString());
    // FF FE is the byte order mark U+FEFF in this order; it stays in the text.
    EXPECT_EQ(decodeUtf16(QByteArray("\xFF\xFEx\0", 4), Utf16Order::LittleEndian),
              QChar(0xFEFF) + QString("x"));
}

TEST(TextCodec, AnsiIsWindows1252WithItsUndefinedBytesAsControls)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeAnsi(all);
    // One unit for each byte lets the table below use the byte as the index.
    ASSERT_EQ(text.size(), 256);
    // 0x80 is the euro sign, U+20AC. The code page leaves 0x81, 0x8D, 0x8F, 0x90 and 0x9D
    // undefined, and each becomes the control character of the same number.
    const struct
    {
        int byte;
        char16_t unit;
    } cases[] = {{0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
                 {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x92, 0x2019},
                 {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
    for (const auto &c : cases)
        EXPECT_EQ(text[c.byte].unicode(), c.unit) << std::hex << c.byte;
}

// Every byte comes back from its character; a character the code page has no byte for gives nothing,
// not a look-alike.
TEST(TextCodec, AnsiEncodingGivesBackEveryByteAndRefusesWhatItCannotHold)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(encodeAnsi(decodeAnsi(all)), all);
    for (const char16_t *text : {u"\u0100", u"a\u2192b", u"\U0001F600", u"\u2212"})
        EXPECT_EQ(encodeAnsi(QString::fromUtf16(text)), std::nullopt);
}

TEST(TextCodec, Utf16EncodingWritesEachUnitInItsOrder)
{
    const QString text = QString::fromUtf16(u"a€\U0001F600");
    // U+1F600 is the pair D83D DE00. The order applies within each unit, so the high surrogate
    // comes first either way.
    EXPECT_EQ(encodeUtf16(text, Utf16Order::LittleEndian), QByteArray("a\0\xAC\x20\x3D\xD8\x00\xDE", 8));
    EXPECT_EQ(encodeUtf16(text, Utf16Order::BigEndian), QByteArray("\0a\x20\xAC\xD8\x3D\xDE\x00", 8));
    for (Utf16Order order : {Utf16Order::LittleEndian, Utf16Order::BigEndian})
        EXPECT_EQ(decodeUtf16(encodeUtf16(text, order), order), text);
}

TEST(TextCodec, Utf8EncodingReplacesUnpairedSurrogates)
{
    EXPECT_EQ(encodeUtf8(QString::fromUtf16(u"é\U0001F600")), QByteArray("\xC3\xA9\xF0\x9F\x98\x80"));
    // The surrogates are in the wrong order, low before high, so they form no pair and each is
    // replaced by its own EF BF BD.
    EXPECT_EQ(encodeUtf8(QString("a") + QChar(0xDC00) + QChar(0xD800)),
              QByteArray("a\xEF\xBF\xBD\xEF\xBF\xBD"));
    EXPECT_EQ(encodeUtf8(QChar(0xFEFF) + QString("x")), QByteArray("\xEF\xBB\xBFx"));
}

} // namespace
