// replace_fuzz [seed] [files]
//
// Feeds random files (byte-order marks, every kind of line break, multi-byte and ill-formed UTF-8,
// UTF-16 with odd lengths and stray surrogates, NUL bytes) through the job's per-file step with
// random search and replacement texts, and checks each result against a plain reference: the new
// bytes decode back to exactly the expected text, the counts agree, the fast path gives the bytes
// of the straightforward one, files that cannot be decoded without loss are never written, binary
// files (no mark, not UTF-8, a NUL byte) never change, and a file written in its own form is its old
// encoding of the new text; a regular expression matched on the bytes gives what it gives on the
// decoded text, and a file that the bytes every match holds pass over is one the full match leaves
// alone.
// Prints the first failure with its seed and file number and exits 1.

#include "job/FileReplacer.h"
#include "job/TextReplace.h"
#include "job/TextSearch.h"
#include "platform/system/TextCodec.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

using namespace std::string_view_literals;

// Pieces of text that stress line breaks, letter case (dotless i and long s upper-case to ASCII)
// and surrogate pairs.
constexpr std::u16string_view textPieces[] = {
    u"foo"sv,    u"FOO"sv,    u"Foo"sv,    u"o"sv,      u"f"sv,          u" "sv,      u"\r"sv,
    u"\n"sv,     u"\r\n"sv,   u"\n\r"sv,   u"i"sv,      u"I"sv,          u"s"sv,      u"\u0131"sv,
    u"\u017F"sv, u"\u00E9"sv, u"\u00C9"sv, u"\u00DF"sv, u"\U0001F600"sv, u"\uFEFF"sv, u"\0"sv,
    u"x"sv,      u"k"sv,      u"\u212A"sv, u"-"sv,      u"20"sv,
};

// Pieces that random patterns are made of: literals (some with case traps), classes, quantifiers
// and switches, so that the bytes every match holds vary.
constexpr const char *patternPieces[] = {
    "k",     "K",    "s",   "S",   "f",    "o",     "O", "x", "-", "\u00e9", "\u212a", "i", "\\w", "\\d", ".",
    "[a-f]", "[^o]", "\\s", "\\R", "(?i)", "(?-i)", "?", "*", "+", "{2}",    "|",      "(", ")",   "^",   "$",
};

QString randomText(QRandomGenerator &random, int maxPieces)
{
    QString text;
    for (int n = random.bounded(maxPieces + 1); n > 0; --n) {
        const std::u16string_view piece = textPieces[random.bounded(int(std::size(textPieces)))];
        text += QString::fromUtf16(piece.data(), piece.size());
    }
    return text;
}

QByteArray utf16Bytes(const QString &text, bool bigEndian)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (bigEndian)
            qToBigEndian<char16_t>(text[i].unicode(), bytes.data() + 2 * i);
        else
            qToLittleEndian<char16_t>(text[i].unicode(), bytes.data() + 2 * i);
    }
    return bytes;
}

// A file: text in one of the encodings the job reads, then now and then damaged.
QByteArray randomFile(QRandomGenerator &random)
{
    const QString text = randomText(random, 12);
    QByteArray file;
    switch (random.bounded(5)) {
    case 0:
        file = text.toUtf8();
        break;
    case 1:
        file = utf8Mark + text.toUtf8();
        break;
    case 2:
        file = "\xFF\xFE" + utf16Bytes(text, false);
        break;
    case 3:
        file = "\xFE\xFF" + utf16Bytes(text, true);
        break;
    default: // bytes in the ANSI code page
        for (const QChar c : text)
            file += char(c.unicode());
    }
    static const QByteArray damage[] = {"\xFF",         "\xE9",     "\x81",    "\xC3",
                                        "\xED\xA0\x80", "\x00\xD8", "\x3D\xDE"};
    for (int n = random.bounded(8) == 0 ? random.bounded(3) + 1 : 0; n > 0; --n)
        file.insert(random.bounded(int(file.size()) + 1), damage[random.bounded(int(std::size(damage)))]);
    if (random.bounded(10) == 0)
        file.chop(1);
    return file;
}

// The reference decoding, written apart from the job's: nothing when the bytes would not survive.
std::optional<QString> referenceDecode(const QByteArray &bytes)
{
    const bool marked = bytes.startsWith(utf8Mark);
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(bytes).sliced(marked ? 3 : 0));
    if (!utf8.hasError())
        return text;
    if (marked)
        return std::nullopt;
    for (const bool bigEndian : {false, true}) {
        if (!bytes.startsWith(bigEndian ? "\xFE\xFF" : "\xFF\xFE"))
            continue;
        if (bytes.size() % 2 != 0)
            return std::nullopt;
        QString units;
        for (qsizetype i = 2; i < bytes.size(); i += 2)
            units += QChar(bigEndian ? qFromBigEndian<char16_t>(bytes.data() + i)
                                     : qFromLittleEndian<char16_t>(bytes.data() + i));
        for (qsizetype i = 0; i < units.size(); ++i) {
            if (units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate())
                ++i;
            else if (units[i].isSurrogate())
                return std::nullopt;
        }
        return units;
    }
    return decodeAnsi(bytes);
}

bool referenceBinary(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes); // decodes only when taken
    return utf8.hasError() && bytes.contains('\0') && !bytes.startsWith(utf8Mark) &&
           !bytes.startsWith("\xFE\xFF") && !bytes.startsWith("\xFF\xFE");
}

// The text with every occurrence replaced: Qt's own replacement where case counts; where it does not,
// the job's (letter case compared unit by unit has no plain reference).
QString referenceReplaced(const QString &text, const QString &find, const QString &with, bool ignoreCase)
{
    if (ignoreCase)
        return TextSearch({.find = find, .with = with}).replaceAll(text).text;
    return find.isEmpty() ? text : QString(text).replace(find, with, Qt::CaseSensitive);
}

// What is wrong with a file written in its own form, or nothing: its new bytes must be its old
// encoding (mark included) of the replaced text, line breaks untouched; a Windows-1252 file that
// cannot hold the new text becomes UTF-8 with a mark.
const char *keptFormFault(const QByteArray &bytes, const std::optional<QString> &decoded, const QString &find,
                          const QString &with, bool ignoreCase)
{
    const FileChange kept =
        FileReplacer({.find = find, .with = with, .caseSensitive = !ignoreCase, .form = FileForm::KeptOrUtf8})
            .apply(bytes);
    if (!decoded)
        return kept.changed ? "bytes that cannot be decoded were written in their form" : nullptr;
    const QString expected = referenceReplaced(*decoded, find, with, ignoreCase);
    if (expected == *decoded)
        return kept.changed ? "an unchanged text was written in its form" : nullptr;
    if (referenceBinary(bytes))
        return kept.binary && !kept.changed ? nullptr : "a binary file was written in its form";
    if (!kept.changed)
        return "a changed text was not written in its form";
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const bool wasUtf8 =
        (QString(utf8.decode(QByteArrayView(bytes).sliced(bytes.startsWith(utf8Mark) ? 3 : 0))),
         !utf8.hasError());
    QByteArray head = bytes.left(wasUtf8 ? (bytes.startsWith(utf8Mark) ? 3 : 0) : 2);
    QString written;
    if (wasUtf8) {
        written = QString::fromUtf8(kept.bytes.sliced(std::min(head.size(), kept.bytes.size())));
    } else if (head == "\xFF\xFE" || head == "\xFE\xFF") {
        written = decodeUtf16(kept.bytes.sliced(2),
                              head == "\xFF\xFE" ? Utf16Order::LittleEndian : Utf16Order::BigEndian);
    } else if (encodeAnsi(expected)) {
        head.clear();
        written = decodeAnsi(kept.bytes);
    } else {
        head = utf8Mark;
        written = QString::fromUtf8(kept.bytes.sliced(std::min(head.size(), kept.bytes.size())));
    }
    if (!kept.bytes.startsWith(head) || written != expected)
        return "the kept form's bytes are not its encoding of the expected text";
    return nullptr;
}

// Patterns that stress empty matches, line breaks of every kind, groups that take no part, letter
// case and multi-byte characters, with replacements that put groups back.
constexpr std::pair<const char *, const char *> patterns[] = {
    {"o+", "[$0]"}, {"^", "> "},        {"$", ";"},       {"x*", "-"},          {"(f)(o)?", "$2$1"},
    {"\\R", "|"},   {"[^o]", ""},       {".", "$0$0"},    {"(?s).{2}", "<$0>"}, {"\\w+", "w"},
    {"\\s", "_"},   {"\u00e9|I", "$$"}, {"\u00df", "ss"}, {"\\b", "'"},         {"(?<n>\\r?\\n)", "${n}${n}"},
};

// What is wrong with a pattern's run over the file, or nothing: matched on the bytes it must give
// what it gives on the decoded text, in the rewritten form and in the file's own.
const char *patternFault(const QByteArray &bytes, const std::optional<QString> &decoded, QString &find,
                         QString &with, bool ignoreCase, QRandomGenerator &random)
{
    // Half the time one of the patterns above, else pieces put together with the whole match put back.
    if (random.bounded(2) == 0) {
        const auto &[pattern, replacement] = patterns[random.bounded(int(std::size(patterns)))];
        find = QString::fromUtf8(pattern);
        with = QString::fromUtf8(replacement);
    } else {
        find.clear();
        for (int n = random.bounded(1, 5); n > 0; --n)
            find += QString::fromUtf8(patternPieces[random.bounded(int(std::size(patternPieces)))]);
        with = QStringLiteral("<$0>");
    }
    SearchSettings search{.find = find, .with = with, .caseSensitive = !ignoreCase, .regex = true};
    if (!TextSearch(search).problem().isEmpty())
        return nullptr;
    const FileReplacer rewritten(search);
    const FileChange change = rewritten.apply(bytes), plain = rewritten.applyByDecoding(bytes);
    if (change.changed != plain.changed || change.bytes != plain.bytes || change.count != plain.count ||
        change.loss != plain.loss || change.binary != plain.binary || change.unsearched != plain.unsearched)
        return "a pattern on the bytes differs from decoding";
    // A file is passed over by the bytes every match holds only where the full match changes nothing.
    if (!rewritten.mayChange(bytes) &&
        (plain.changed || !plain.loss.isEmpty() || !plain.unsearched.isEmpty()))
        return "a file the pattern changes was passed over by its bytes";
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArray head = bytes.startsWith(utf8Mark) ? utf8Mark : QByteArray();
    const QString asUtf8 = utf8.decode(QByteArrayView(bytes).sliced(head.size()));
    if (!decoded || utf8.hasError() || asUtf8 != *decoded)
        return nullptr; // only UTF-8 keeps its form on the bytes
    search.form = FileForm::Kept;
    const FileChange kept = FileReplacer(search).apply(bytes);
    const TextSearch::Replaced expected = TextSearch(search).replaceAll(*decoded);
    if (expected.text == *decoded)
        return kept.changed ? "a pattern wrote an unchanged text in its form" : nullptr;
    if (!kept.changed || kept.bytes != head + expected.text.toUtf8() || kept.count != expected.count)
        return "a pattern on the bytes of a file in its own form differs from decoding";
    return nullptr;
}

QString referenceLines(const QString &text)
{
    if (text.isEmpty())
        return text;
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

int failed(quint32 seed, int file, const QByteArray &bytes, const QString &find, const QString &with,
           bool ignoreCase, const char *what)
{
    std::fprintf(stderr, "replace_fuzz %u, file %d: %s\n  bytes %s\n  find %s with %s%s\n", seed, file, what,
                 bytes.toHex(' ').constData(), find.toUtf8().toHex(' ').constData(),
                 with.toUtf8().toHex(' ').constData(), ignoreCase ? " ignoring case" : "");
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const quint32 seed = argc > 1 ? quint32(std::strtoul(argv[1], nullptr, 10)) : 1;
    const int files = argc > 2 ? std::atoi(argv[2]) : 10000;
    QRandomGenerator random(seed);
    int undecodable = 0, changed = 0, binary = 0;
    for (int n = 0; n < files; ++n) {
        const QByteArray bytes = randomFile(random);
        const std::optional<QString> decoded = referenceDecode(bytes);
        QString find = randomText(random, 3);
        // Half the time a piece of the file itself, so that most searches find something.
        if (decoded && !decoded->isEmpty() && random.bounded(2) == 0) {
            const QString piece = decoded->mid(random.bounded(int(decoded->size())), random.bounded(1, 4));
            if (QStringView(piece).isValidUtf16())
                find = piece;
        }
        const QString with = randomText(random, 3);
        const bool ignoreCase = random.bounded(2) == 1;
        const auto fail = [&](const char *what) {
            return failed(seed, n, bytes, find, with, ignoreCase, what);
        };

        if (const char *fault = keptFormFault(bytes, decoded, find, with, ignoreCase))
            return fail(fault);
        {
            QString pattern, replacement;
            if (const char *fault = patternFault(bytes, decoded, pattern, replacement, ignoreCase, random))
                return failed(seed, n, bytes, pattern, replacement, ignoreCase, fault);
        }
        const FileReplacer replacer({.find = find, .with = with, .caseSensitive = !ignoreCase});
        const FileChange change = replacer.apply(bytes);
        const FileChange plain = replacer.applyByDecoding(bytes);
        if (change.changed != plain.changed || change.bytes != plain.bytes || change.loss != plain.loss ||
            change.binary != plain.binary)
            return fail("the fast path differs from decoding");

        if (!decoded) {
            if (change.loss.isEmpty() || change.changed)
                return fail("bytes that cannot be decoded without loss were taken");
            ++undecodable;
            continue;
        }
        if (!change.loss.isEmpty())
            return fail("decodable bytes were refused");
        const QString text = referenceLines(*decoded);
        if (NormalizeLineBreaks(*decoded) != text)
            return fail("line breaks differ from the reference");
        // Letter case as the job compares it (unit by unit) has no plain reference; exact case has.
        qsizetype count = 0;
        QString expected = text;
        if (ignoreCase) {
            const TextSearch::Replaced replaced = TextSearch({.find = find, .with = with}).replaceAll(text);
            expected = replaced.text;
            count = replaced.count;
        } else if (!find.isEmpty()) {
            for (qsizetype at = text.indexOf(find); at >= 0; at = text.indexOf(find, at + find.size()))
                ++count;
            expected.replace(find, with, Qt::CaseSensitive);
        }
        if (expected == text) {
            if (change.changed || change.binary)
                return fail("an unchanged text was written");
            continue;
        }
        if (referenceBinary(bytes)) {
            if (change.changed || !change.binary)
                return fail("a binary file was written as text");
            ++binary;
            continue;
        }
        if (change.binary)
            return fail("a text file was taken for binary");
        if (!change.changed || !change.bytes.startsWith(utf8Mark))
            return fail("a changed text was not written with a byte-order mark");
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        const QString written = utf8.decode(QByteArrayView(change.bytes).sliced(3));
        if (utf8.hasError() || written != expected)
            return fail("the written bytes do not decode to the expected text");
        if (change.count != count)
            return fail("the count of replacements is wrong");
        ++changed;
    }
    std::printf("replace_fuzz %u: %d files checked, %d changed, %d binary, %d undecodable\n", seed, files,
                changed, binary, undecodable);
    return 0;
}
