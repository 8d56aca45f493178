#include "job/FileReplacer.h"

#include "job/TextReplace.h"
#include "platform/system/TextCodec.h"

#include <QtAlgorithms>
#include <algorithm>
#include <cstring>

// Why the byte path gives the same bytes as decoding: for valid UTF-8, decoding and encoding again
// gives the same bytes; CR and LF are single bytes in both forms, so rebuilding the line breaks
// commutes with decoding; a well-formed search text matches UTF-8 bytes exactly where it matches
// UTF-16 units, in the same order; and with an ASCII search text, ignoring case, a character can
// only match if it is ASCII or one of caseTraps, whose files are decoded instead.

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

QByteArrayView withoutMark(QByteArrayView bytes)
{
    return bytes.startsWith(utf8Mark) ? bytes.sliced(3) : bytes;
}

// The file's text as it is loaded: strict UTF-8 after an optional mark, else by byte-order mark,
// else the ANSI code page. Nothing when the bytes cannot be decoded without loss; loss says why.
std::optional<QString> decode(const QByteArray &bytes, QString &loss)
{
    if (auto text = decodeUtf8Strict(withoutMark(bytes)))
        return text;
    if (bytes.startsWith(utf8Mark)) {
        loss = QStringLiteral("It is not valid UTF-8 after its UTF-8 byte-order mark");
        return std::nullopt;
    }
    for (const auto &[mark, order] :
         {std::pair{"\xFF\xFE", Utf16Order::LittleEndian}, std::pair{"\xFE\xFF", Utf16Order::BigEndian}}) {
        if (!bytes.startsWith(mark))
            continue;
        const QByteArrayView units = QByteArrayView(bytes).sliced(2);
        QString text = decodeUtf16(units, order);
        if (units.size() % 2 != 0)
            loss = QStringLiteral("It is UTF-16 with an odd number of bytes");
        else if (!QStringView(text).isValidUtf16())
            loss = QStringLiteral("It is UTF-16 with an unpaired surrogate");
        else
            return text;
        return std::nullopt;
    }
    return decodeAnsi(bytes);
}

// Every line already ends with CR LF, the last one included.
bool linesEndWithCrLf(QByteArrayView text)
{
    if (text.isEmpty())
        return true;
    if (!text.endsWith("\r\n"))
        return false;
    qsizetype lineFeeds = 0;
    for (const char *p = text.data(), *end = p + text.size();
         (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))); ++p) {
        if (p == text.data() || p[-1] != '\r')
            return false;
        ++lineFeeds;
    }
    return std::count(text.begin(), text.end(), '\r') == lineFeeds;
}

QByteArray endLinesWithCrLf(QByteArrayView text)
{
    QByteArray result;
    result.reserve(text.size() + text.size() / 16 + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            result += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            result += c;
        }
    }
    if (!result.endsWith("\r\n"))
        result += "\r\n";
    return result;
}

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The non-ASCII characters whose upper case is ASCII (dotless i, long s, ...), in UTF-8, with that
// upper case.
const QList<std::pair<char, QByteArray>> &nonAsciiWithAsciiUpper()
{
    static const QList<std::pair<char, QByteArray>> characters = [] {
        QList<std::pair<char, QByteArray>> found;
        for (char32_t u = 0x80; u <= 0xFFFF; ++u) {
            const char16_t upper = QChar(char16_t(u)).toUpper().unicode();
            if (!QChar::isSurrogate(u) && upper < 0x80)
                found.append({char(upper), encodeUtf8(QString(QChar(char16_t(u))))});
        }
        return found;
    }();
    return characters;
}

} // namespace

FileReplacer::FileReplacer(const QString &find, const QString &with, bool ignoreCase)
    : find(find), with(with), ignoreCase(ignoreCase)
{
    const bool ascii = std::all_of(find.begin(), find.end(), [](QChar c) { return c.unicode() < 0x80; });
    onBytes = !find.isEmpty() && QStringView(find).isValidUtf16() && QStringView(with).isValidUtf16() &&
              (!ignoreCase || ascii);
    if (!onBytes)
        return;
    findHasBreak = find.contains(u'\r') || find.contains(u'\n');
    findBytes = encodeUtf8(find);
    withBytes = encodeUtf8(with);
    for (int b = 0; b < 256; ++b)
        fold[b] = ignoreCase ? upperAscii(char(b)) : char(b);
    if (!ignoreCase)
        return;
    std::transform(findBytes.begin(), findBytes.end(), findBytes.begin(), upperAscii);
    for (const auto &[upper, trap] : nonAsciiWithAsciiUpper()) {
        if (findBytes.contains(upper))
            caseTraps.append(trap);
    }
}

FileChange FileReplacer::apply(const QByteArray &bytes) const
{
    if (onBytes) {
        if (auto change = applyToUtf8(withoutMark(bytes)))
            return *change;
    }
    return applyByDecoding(bytes);
}

QString FileReplacer::decodeText(const QByteArray &bytes)
{
    QString loss; // a file that changed was decoded without loss
    return decode(bytes, loss).value_or(QString());
}

FileChange FileReplacer::applyByDecoding(const QByteArray &bytes) const
{
    FileChange change;
    // Only files with a byte-order mark can fail to decode; without a search text the others need
    // no decoding at all.
    if (find.isEmpty() && !bytes.startsWith(utf8Mark) && !bytes.startsWith("\xFF\xFE") &&
        !bytes.startsWith("\xFE\xFF"))
        return change;
    const std::optional<QString> decoded = decode(bytes, change.loss);
    if (!decoded)
        return change;
    const QString text = NormalizeLineBreaks(*decoded);
    const QString replaced = ReplaceAll(text, find, with, ignoreCase, &change.count);
    if (replaced == text)
        return {};
    change.changed = true;
    change.bytes = utf8Mark + encodeUtf8(replaced);
    return change;
}

std::optional<FileChange> FileReplacer::applyToUtf8(QByteArrayView body) const
{
    const Utf8Check check = checkUtf8(body);
    if (check == Utf8Check::Invalid)
        return std::nullopt;
    if (check == Utf8Check::Valid) {
        for (const QByteArray &trap : caseTraps) {
            if (body.contains(trap))
                return std::nullopt;
        }
    }
    // Without a line break in find, an occurrence lies within one line, whose bytes rebuilding the
    // line breaks does not change: most files end here.
    if (!findHasBreak && search(body, 0) < 0)
        return FileChange{};

    QByteArray rebuilt;
    QByteArrayView text = body;
    if (!linesEndWithCrLf(body)) {
        rebuilt = endLinesWithCrLf(body);
        text = rebuilt;
    }
    FileChange change;
    change.bytes.reserve(utf8Mark.size() + text.size() + text.size() / 8);
    change.bytes += utf8Mark;
    qsizetype from = 0;
    for (qsizetype found; (found = search(text, from)) >= 0; from = found + findBytes.size()) {
        change.bytes += text.sliced(from, found - from);
        change.bytes += withBytes;
        ++change.count;
    }
    change.bytes += text.sliced(from);
    if (QByteArrayView(change.bytes).sliced(utf8Mark.size()) == text)
        return FileChange{};
    change.changed = true;
    return change;
}

qsizetype FileReplacer::search(QByteArrayView text, qsizetype from) const
{
    // Eight windows at a time, a window being a candidate when its first and last bytes match
    // (letters in either case when ignoring case); candidates are then compared whole. findBytes is
    // upper-cased when ignoring case, so folding the text side suffices.
    const char *data = text.data();
    const char *needle = findBytes.constData();
    const qsizetype last = findBytes.size() - 1;
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype i = 0; i <= last; ++i) {
            if (fold[quint8(data[at + i])] != needle[i])
                return false;
        }
        return true;
    };
    constexpr quint64 ones = 0x0101010101010101ull;
    const auto isLetter = [](char c) { return c >= 'A' && c <= 'Z'; };
    // With the case bit set on both sides, a letter matches in either case.
    const quint64 firstCase = ignoreCase && isLetter(needle[0]) ? ones * 0x20 : 0;
    const quint64 lastCase = ignoreCase && isLetter(needle[last]) ? ones * 0x20 : 0;
    const quint64 first = ones * quint8(needle[0]) | firstCase;
    const quint64 lastByte = ones * quint8(needle[last]) | lastCase;

    qsizetype at = from;
    for (; at + last + 8 <= text.size(); at += 8) {
        quint64 head, tail;
        std::memcpy(&head, data + at, 8);
        std::memcpy(&tail, data + at + last, 8);
        const quint64 differ = ((head | firstCase) ^ first) | ((tail | lastCase) ^ lastByte);
        // A high bit for each byte that is zero (and maybe a few above one), lowest window first.
        for (quint64 zero = (differ - ones) & ~differ & (ones * 0x80); zero; zero &= zero - 1) {
            const qsizetype candidate = at + qCountTrailingZeroBits(zero) / 8;
            if (matchesAt(candidate))
                return candidate;
        }
    }
    for (; at + last < text.size(); ++at) {
        if (matchesAt(at))
            return at;
    }
    return -1;
}
