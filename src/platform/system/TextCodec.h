#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Text decoding and encoding for the replacement job. Byte-order marks are never skipped here;
// callers decide which marks to honour.

// Whether every sequence is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF, nothing truncated), and whether it is all ASCII.
enum class Utf8Check
{
    Invalid,
    Ascii,
    Valid
};
Utf8Check checkUtf8(QByteArrayView bytes);

// Strict UTF-8: nothing when any sequence is ill-formed.
std::optional<QString> decodeUtf8Strict(QByteArrayView bytes);

enum class Utf16Order
{
    LittleEndian,
    BigEndian
};

// Every two bytes give one UTF-16 unit, taken as they are; an odd last byte is dropped. Whether
// anything was lost (an odd length, an unpaired surrogate) is the caller's to check.
QString decodeUtf16(QByteArrayView bytes, Utf16Order order);

// Each UTF-16 unit as two bytes in that order, without a byte-order mark.
QByteArray encodeUtf16(QStringView text, Utf16Order order);

// The system's ANSI code page, in which every byte is a character. On Linux: Windows-1252, its
// five undefined bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D becoming U+0081, U+008D, U+008F, U+0090, U+009D.
QString decodeAnsi(QByteArrayView bytes);

// The ANSI code page as a person names it: "Windows-1252" on Linux.
QString ansiCodePageName();

// The text in the ANSI code page, or nothing when the code page has no byte for one of its
// characters (no nearest-looking stand-in is taken). decodeAnsi gives the text back.
std::optional<QByteArray> encodeAnsi(QStringView text);

// UTF-8 without a byte-order mark; an unpaired surrogate becomes U+FFFD.
QByteArray encodeUtf8(const QString &text);

// UTF-8 in which each byte of an ill-formed sequence becomes the unpaired surrogate U+DC80..U+DCFF
// of its value, so that any bytes come back whole from encodeUtf8Escaped. For file names, which
// Linux keeps as bytes that need not be UTF-8.
QString decodeUtf8Escaped(QByteArrayView bytes);

// The reverse of decodeUtf8Escaped: U+DC80..U+DCFF become their byte, everything else UTF-8 (any
// other unpaired surrogate U+FFFD).
QByteArray encodeUtf8Escaped(const QString &text);
