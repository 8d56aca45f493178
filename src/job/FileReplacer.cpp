#include "job/FileReplacer.h"

#include "job/JobText.h"
#include "job/TextReplace.h"
#include "platform/system/LargeMemory.h"
#include "platform/system/TextCodec.h"

#include <QtAlgorithms>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <string_view>

// Why the byte path gives the same bytes as decoding: for valid UTF-8, decoding and encoding again
// gives the same bytes; CR and LF are single bytes in both forms, so rebuilding the line breaks
// commutes with decoding; a well-formed search text matches UTF-8 bytes exactly where it matches
// UTF-16 units, in the same order; with an ASCII search text, ignoring case, a character can only
// match if it is ASCII or one of caseTraps, whose files are decoded instead; well-formed UTF-16 is
// the same text as its UTF-8; and in the ANSI code page only the ASCII bytes are ASCII characters
// and none upper-cases to one, so an ASCII search text without line breaks is found in the bytes
// exactly where it is in the text.

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

QByteArrayView withoutMark(QByteArrayView bytes)
{
    return bytes.startsWith(utf8Mark) ? bytes.sliced(3) : bytes;
}

// The byte order that the bytes' UTF-16 byte-order mark names, or nothing without one.
std::optional<Utf16Order> utf16Mark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16Order::LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16Order::BigEndian;
    return std::nullopt;
}

// Whether the bytes are no text (see FileReplacer::apply).
bool isBinary(const QByteArray &bytes)
{
    return !bytes.startsWith(utf8Mark) && !utf16Mark(bytes) && bytes.contains('\0') &&
           checkUtf8(bytes) == Utf8Check::Invalid;
}

// The change, or none for a binary file. Only a file that would change is looked at: the others are
// left alone anyway.
FileChange unlessBinary(const QByteArray &bytes, FileChange change)
{
    if (change.changed && isBinary(bytes))
        return {.binary = true};
    return change;
}

// The file's text as it is loaded: strict UTF-8 after an optional mark, else by byte-order mark,
// else the ANSI code page, which read says. Nothing when the bytes cannot be decoded without loss;
// loss says why.
std::optional<QString> decode(const QByteArray &bytes, QString &loss, Encoding *read = nullptr)
{
    const auto as = [read](Encoding encoding) {
        if (read)
            *read = encoding;
    };
    if (auto text = decodeUtf8Strict(withoutMark(bytes))) {
        as(bytes.startsWith(utf8Mark) ? Encoding::Utf8Marked : Encoding::Utf8);
        return text;
    }
    if (bytes.startsWith(utf8Mark)) {
        loss = JobText::tr("It is not valid UTF-8 after its UTF-8 byte-order mark");
        return std::nullopt;
    }
    const std::optional<Utf16Order> order = utf16Mark(bytes);
    if (!order) {
        as(Encoding::Ansi);
        return decodeAnsi(bytes);
    }
    as(*order == Utf16Order::LittleEndian ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian);
    const QByteArrayView units = QByteArrayView(bytes).sliced(2);
    QString text = decodeUtf16(units, *order);
    if (units.size() % 2 != 0)
        loss = JobText::tr("It is UTF-16 with an odd number of bytes");
    else if (!QStringView(text).isValidUtf16())
        loss = JobText::tr("It is UTF-16 with an unpaired surrogate");
    else
        return text;
    return std::nullopt;
}

// Every line already ends with CR LF, the last one included.
bool linesEndWithCrLf(QByteArrayView text)
{
    if (text.isEmpty())
        return true;
    if (!text.endsWith("\r\n") || text.front() == '\n')
        return false;
    // Exactly where a CR stands, an LF follows it: compared a block at a time, in a loop without
    // branches that the compiler turns into vector instructions.
    const auto p = reinterpret_cast<const quint8 *>(text.data());
    const qsizetype size = text.size();
    constexpr qsizetype block = 64;
    qsizetype at = 1;
    for (; at + block <= size; at += block) {
        quint8 stray = 0;
        for (qsizetype i = at; i < at + block; ++i)
            stray |= quint8(p[i] == '\n') ^ quint8(p[i - 1] == '\r');
        if (stray)
            return false;
    }
    for (; at < size; ++at) {
        if ((p[at] == '\n') != (p[at - 1] == '\r'))
            return false;
    }
    return true;
}

// The UTF-8 of each byte of the ANSI code page.
const std::array<QByteArray, 256> &ansiAsUtf8()
{
    static const std::array<QByteArray, 256> table = [] {
        std::array<QByteArray, 256> utf8;
        for (int b = 0; b < 256; ++b)
            utf8[size_t(b)] = encodeUtf8(decodeAnsi(QByteArray(1, char(b))));
        return utf8;
    }();
    return table;
}

// Appends text with every line break made CR LF and, when it is in the ANSI code page, every
// character in UTF-8.
void appendRebuilt(QByteArray &out, QByteArrayView text, bool fromAnsi)
{
    const auto &utf8 = ansiAsUtf8();
    const auto asUtf8 = [&](char *to, char c) {
        if (!fromAnsi || quint8(c) < 0x80) {
            *to++ = c;
            return to;
        }
        const QByteArray &character = utf8[quint8(c)];
        return std::copy(character.begin(), character.end(), to);
    };
    const qsizetype start = out.size();
    out.resize(start + text.size() * (fromAnsi ? 3 : 2)); // the most either can grow
    char *end = CopyWithCrLf(text.begin(), text.end(), out.data() + start, asUtf8);
    out.truncate(end - out.data());
}

// The UTF-8 of UTF-16 units, converted a piece at a time so that the text is never held whole in
// UTF-16; nothing when the units are not well-formed (an odd byte, an unpaired surrogate).
std::optional<QByteArray> utf16AsUtf8(QByteArrayView units, Utf16Order order)
{
    if (units.size() % 2 != 0)
        return std::nullopt;
    QByteArray utf8;
    constexpr qsizetype piece = 1 << 17; // bytes, an even number
    for (qsizetype from = 0; from < units.size();) {
        qsizetype to = qMin(from + piece, units.size());
        // A surrogate pair stays in one piece.
        const char *last = units.data() + to - 2;
        const char16_t unit = order == Utf16Order::LittleEndian ? qFromLittleEndian<char16_t>(last)
                                                                : qFromBigEndian<char16_t>(last);
        if (QChar::isHighSurrogate(unit) && to < units.size())
            to += 2;
        const QString text = decodeUtf16(units.sliced(from, to - from), order);
        if (!QStringView(text).isValidUtf16())
            return std::nullopt;
        utf8 += text.toUtf8();
        from = to;
    }
    return utf8;
}

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// How common a byte is in text, roughly: the search looks for a find text's least common byte.
// Letters count in lower case, which ignoring case is the form searched for as well.
int commonness(char c)
{
    static constexpr std::string_view rising = "0123456789_-/:;()\"'=<>,.qzjxkvbywgpfmucdlhrsnioate \r\n";
    const size_t at = rising.find(char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return at == std::string_view::npos ? 0 : int(at) + 1; // bytes not listed are the rarest
}

// The non-ASCII characters whose upper case is ASCII (dotless i, long s, ...), or with foldedToo
// also those that fold to ASCII as a pattern ignoring case folds them (the Kelvin sign), in UTF-8,
// with that upper case.
const QList<std::pair<char, QByteArray>> &nonAsciiWithAsciiUpper(bool foldedToo)
{
    const auto list = [](bool folding) {
        QList<std::pair<char, QByteArray>> found;
        for (char32_t u = 0x80; u <= 0xFFFF; ++u) {
            const QChar c{char16_t(u)};
            const char16_t upper = c.toUpper().unicode(), folded = c.toCaseFolded().unicode();
            if (QChar::isSurrogate(u))
                continue;
            if (upper < 0x80)
                found.append({char(upper), encodeUtf8(QString(c))});
            else if (folding && folded < 0x80)
                found.append({upperAscii(char(folded)), encodeUtf8(QString(c))});
        }
        return found;
    };
    static const QList<std::pair<char, QByteArray>> upper = list(false), folded = list(true);
    return foldedToo ? folded : upper;
}

} // namespace

FileReplacer::FileReplacer(const SearchSettings &wanted) : textSearch(wanted)
{
    const QString &find = wanted.find;
    const bool ascii = std::all_of(find.begin(), find.end(), [](QChar c) { return c.unicode() < 0x80; });
    bool ignoreCase = !wanted.caseSensitive;
    // Word boundaries and the letter case of each occurrence are told on the decoded text only.
    onBytes = !wanted.regex && !find.isEmpty() && QStringView(find).isValidUtf16() &&
              QStringView(wanted.with).isValidUtf16() && (!ignoreCase || ascii) && !wanted.wholeWords &&
              !wanted.keepCase;
    const QByteArray required = textSearch.problem().isEmpty() ? textSearch.requiredBytes() : QByteArray();
    if (onBytes) {
        findHasBreak = find.contains(u'\r') || find.contains(u'\n');
        findBytes = encodeUtf8(find);
        withBytes = encodeUtf8(wanted.with);
        onRawBytes = ascii && !findHasBreak;
    } else if (!required.isEmpty()) {
        // A pattern: a file without a byte that every match holds cannot change, which its bytes
        // tell as they tell a text's absence. A letter is looked for in either case, whatever the
        // pattern says, and the characters that fold to it are case traps.
        findBytes = QByteArray(1, *std::min_element(required.begin(), required.end(), [](char a, char b) {
                                   return commonness(a) < commonness(b);
                               }));
        ignoreCase = true;
        onRawBytes = true;
    } else {
        return;
    }
    for (int b = 0; b < 256; ++b)
        fold[b] = ignoreCase ? upperAscii(char(b)) : char(b);
    if (ignoreCase) {
        std::transform(findBytes.begin(), findBytes.end(), findBytes.begin(), upperAscii);
        for (const auto &[upper, trap] : nonAsciiWithAsciiUpper(wanted.regex)) {
            if (findBytes.contains(upper))
                caseTraps.append(trap);
        }
    }
    // The two least common bytes of find, at two places when it has two.
    QList<qsizetype> places(findBytes.size());
    std::iota(places.begin(), places.end(), 0);
    std::stable_sort(places.begin(), places.end(), [&](qsizetype a, qsizetype b) {
        return commonness(findBytes[a]) < commonness(findBytes[b]);
    });
    for (int i = 0; i < 2; ++i) {
        const qsizetype at = places[qMin<qsizetype>(i, places.size() - 1)];
        const char c = findBytes[at];
        // With the case bit set on both sides, a letter matches in either case.
        const quint8 caseBit = ignoreCase && c >= 'A' && c <= 'Z' ? 0x20 : 0;
        probes[i] = {at, quint8(quint8(c) | caseBit), caseBit};
    }
}

FileChange FileReplacer::apply(const QByteArray &bytes, const QList<qsizetype> &leftOut,
                               qint64 clearBefore) const
{
    if (textSearch.onUtf8() && leftOut.isEmpty()) {
        if (auto change = applyPatternToBytes(bytes))
            return unlessBinary(bytes, std::move(*change));
    }
    if (settings().form != FileForm::Rewritten)
        return applyKeepingForm(bytes, leftOut);
    if (onBytes && leftOut.isEmpty()) {
        if (auto change = applyToBytes(bytes, clearBefore))
            return unlessBinary(bytes, std::move(*change));
    }
    return applyByDecoding(bytes, leftOut);
}

namespace {

// The encoding as a person names it.
QString encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf8Marked:
        return JobText::tr("UTF-8 with a byte-order mark");
    case Encoding::Utf16LittleEndian:
        return JobText::tr("UTF-16 (little-endian)");
    case Encoding::Utf16BigEndian:
        return JobText::tr("UTF-16 (big-endian)");
    case Encoding::Ansi:
        break;
    }
    return ansiCodePageName();
}

// The kinds of line break the text holds, in the order CR LF, LF, CR.
QStringList lineBreakKinds(const QString &text)
{
    bool crLf = false, lf = false, cr = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            crLf = true, ++i;
        else if (text[i] == u'\n')
            lf = true;
        else if (text[i] == u'\r')
            cr = true;
    }
    QStringList kinds;
    for (auto [present, name] : {std::pair(crLf, "CR LF"), std::pair(lf, "LF"), std::pair(cr, "CR")})
        if (present)
            kinds.append(QLatin1String(name));
    return kinds;
}

} // namespace

FilePreview FileReplacer::preview(const QString &path, const QByteArray &before, const QByteArray &after)
{
    QString loss; // a file that changed was decoded without loss
    Encoding from = Encoding::Ansi, to = Encoding::Ansi;
    FilePreview shown{path,
                      decode(before, loss, &from).value_or(QString()),
                      decode(after, loss, &to).value_or(QString()),
                      {}};
    QStringList &changes = shown.formChanges;
    if (from == Encoding::Utf8 && to == Encoding::Utf8Marked)
        changes.append(JobText::tr("gains a UTF-8 byte-order mark"));
    else if (from != to)
        changes.append(JobText::tr("%1 becomes %2").arg(encodingName(from), encodingName(to)));
    const QStringList oldBreaks = lineBreakKinds(shown.before), newBreaks = lineBreakKinds(shown.after);
    const QString both = JobText::tr(" and ");
    if (!oldBreaks.isEmpty() && oldBreaks != newBreaks)
        changes.append(
            JobText::tr("its %1 line breaks become %2").arg(oldBreaks.join(both), newBreaks.join(both)));
    const auto endsWithBreak = [](const QString &text) {
        return text.endsWith(u'\n') || text.endsWith(u'\r');
    };
    if (!shown.before.isEmpty() && !endsWithBreak(shown.before) && endsWithBreak(shown.after))
        changes.append(JobText::tr("a line break is added at its end"));
    return shown;
}

FileChange FileReplacer::applyByDecoding(const QByteArray &bytes, const QList<qsizetype> &leftOut) const
{
    FileChange change;
    // Only files with a byte-order mark can fail to decode; without a search text the others need
    // no decoding at all.
    if (settings().find.isEmpty() && !bytes.startsWith(utf8Mark) && !utf16Mark(bytes))
        return change;
    const std::optional<QString> decoded = decode(bytes, change.loss);
    if (!decoded)
        return change;
    const QString text = NormalizeLineBreaks(*decoded);
    TextSearch::Replaced replaced = textSearch.replaceAll(text, leftOut);
    if (!replaced.failure.isEmpty())
        return {.unsearched = std::move(replaced.failure)};
    if (replaced.text == text)
        return {};
    change.changed = true;
    change.count = replaced.count;
    change.bytes = utf8Mark + encodeUtf8(replaced.text);
    return unlessBinary(bytes, std::move(change));
}

FileOccurrences FileReplacer::occurrences(const QByteArray &bytes) const
{
    FileOccurrences occurrences;
    std::optional<QString> decoded = decode(bytes, occurrences.loss, &occurrences.encoding);
    if (!decoded)
        return occurrences;
    occurrences.text =
        settings().form == FileForm::Rewritten ? NormalizeLineBreaks(*decoded) : std::move(*decoded);
    occurrences.found = textSearch.findAll(occurrences.text);
    occurrences.binary = !occurrences.found.occurrences.isEmpty() && isBinary(bytes);
    return occurrences;
}

FileChange FileReplacer::applyKeepingForm(const QByteArray &bytes, const QList<qsizetype> &leftOut) const
{
    FileChange change;
    Encoding read = Encoding::Ansi;
    const std::optional<QString> decoded = decode(bytes, change.loss, &read);
    if (!decoded)
        return change;
    TextSearch::Replaced kept = textSearch.replaceAll(*decoded, leftOut);
    if (!kept.failure.isEmpty())
        return {.unsearched = std::move(kept.failure)};
    const QString &replaced = kept.text;
    if (replaced == *decoded)
        return {};
    change.count = kept.count;
    // Read in the ANSI code page, the bytes are neither marked nor UTF-8 (see isBinary).
    if (read == Encoding::Ansi && bytes.contains('\0'))
        return {.binary = true};
    change.changed = true;
    switch (read) {
    case Encoding::Utf8:
        change.bytes = encodeUtf8(replaced);
        return change;
    case Encoding::Utf8Marked:
        change.bytes = utf8Mark + encodeUtf8(replaced);
        return change;
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        change.bytes = bytes.first(2) + encodeUtf16(replaced, *utf16Mark(bytes));
        return change;
    case Encoding::Ansi:
        break;
    }
    if (std::optional<QByteArray> ansi = encodeAnsi(replaced))
        change.bytes = std::move(*ansi);
    else if (settings().form == FileForm::KeptOrUtf8)
        change.bytes = utf8Mark + encodeUtf8(replaced);
    else
        return {.unkept = JobText::tr("Its code page has no byte for a character of the replacement text; "
                                      "allowing UTF-8 for such files lets it be written")};
    return change;
}

std::optional<FileChange> FileReplacer::applyToBytes(const QByteArray &bytes, qint64 clearBefore) const
{
    if (const std::optional<Utf16Order> order = utf16Mark(bytes)) {
        // Well-formed UTF-16 is handled as the same text in UTF-8, half its size, valid by making.
        const std::optional<QByteArray> utf8 = utf16AsUtf8(QByteArrayView(bytes).sliced(2), *order);
        if (!utf8)
            return std::nullopt;
        return applyToText(*utf8, Utf8Check::Valid);
    }
    const QByteArrayView body = withoutMark(bytes);
    const Utf8Check check = checkUtf8(body);
    if (check != Utf8Check::Invalid)
        return applyToText(body, check, qMax(qint64(0), clearBefore - (bytes.size() - body.size())));
    // Without a mark, bytes that are not UTF-8 are in the ANSI code page, in which an ASCII find
    // text without line breaks is found exactly where its bytes are.
    if (bytes.startsWith(utf8Mark) || !onRawBytes)
        return std::nullopt;
    return applyToText(bytes, Utf8Check::Invalid, clearBefore);
}

std::optional<FileChange> FileReplacer::applyPatternToBytes(const QByteArray &bytes) const
{
    // The text the pattern sees, in UTF-8: what decoding gives, with its line breaks made CR LF when
    // the file is rewritten. A kept form is written back in its own encoding, which here is UTF-8.
    const bool rewritten = settings().form == FileForm::Rewritten;
    QByteArray converted;
    QByteArrayView text;
    bool fromAnsi = false;
    if (const std::optional<Utf16Order> order = utf16Mark(bytes)) {
        std::optional<QByteArray> utf8 = utf16AsUtf8(QByteArrayView(bytes).sliced(2), *order);
        if (!rewritten || !utf8)
            return std::nullopt;
        converted = std::move(*utf8);
        text = converted;
    } else {
        text = withoutMark(bytes);
        if (checkUtf8(text) == Utf8Check::Invalid) {
            if (!rewritten || bytes.startsWith(utf8Mark))
                return std::nullopt;
            fromAnsi = true;
        }
    }
    if (rewritten && (fromAnsi || !linesEndWithCrLf(text))) {
        QByteArray rebuilt;
        appendRebuilt(rebuilt, text, fromAnsi);
        if (!text.isEmpty() && !text.endsWith('\r') && !text.endsWith('\n'))
            rebuilt += "\r\n";
        converted = std::move(rebuilt);
        text = converted;
    }
    FileChange change;
    if (rewritten || bytes.startsWith(utf8Mark))
        change.bytes = utf8Mark;
    TextSearch::Utf8Replaced replaced = textSearch.appendReplacedUtf8(change.bytes, text);
    if (!replaced.failure.isEmpty())
        return FileChange{.unsearched = std::move(replaced.failure)};
    if (!replaced.changed)
        return FileChange{};
    change.changed = true;
    change.count = replaced.count;
    return change;
}

std::optional<FileChange> FileReplacer::applyToText(QByteArrayView text, Utf8Check check,
                                                    qsizetype clearBefore) const
{
    const bool fromAnsi = check == Utf8Check::Invalid;
    if (check == Utf8Check::Valid && holdsCaseTrap(text))
        return std::nullopt;
    // Without a line break in find, an occurrence lies within one line, whose bytes rebuilding the
    // line breaks does not change: most files end here, and the others are rebuilt piece by piece
    // around the occurrences, without a whole copy of the text in between.
    qsizetype found = search(text, clearBefore);
    if (!findHasBreak && found < 0)
        return FileChange{};
    const bool endsWithBreak = text.isEmpty() || text.endsWith('\r') || text.endsWith('\n');
    bool asIs = !fromAnsi && linesEndWithCrLf(text);
    QByteArray rebuilt;
    if (findHasBreak && !asIs) {
        appendRebuilt(rebuilt, text, fromAnsi);
        if (!endsWithBreak)
            rebuilt += "\r\n";
        text = rebuilt;
        asIs = true;
        found = search(text, 0);
    }
    const auto append = [&](QByteArray &out, QByteArrayView piece) {
        if (asIs)
            out += piece;
        else
            appendRebuilt(out, piece, fromAnsi);
    };
    FileChange change;
    change.bytes.reserve(utf8Mark.size() + text.size() + text.size() / 8);
    preferLargePages(change.bytes.data(), change.bytes.capacity());
    change.bytes += utf8Mark;
    qsizetype from = 0;
    for (; found >= 0; from = found + findBytes.size(), found = search(text, from)) {
        append(change.bytes, text.sliced(from, found - from));
        change.bytes += withBytes;
        change.changed = change.changed || text.sliced(found, findBytes.size()) != withBytes;
        ++change.count;
    }
    append(change.bytes, text.sliced(from));
    // Rebuilding makes every line end with a line break, the last one included.
    if (!endsWithBreak && !asIs)
        change.bytes += "\r\n";
    if (!change.changed)
        return FileChange{};
    return change;
}

bool FileReplacer::mayChange(QByteArrayView bytes) const
{
    return Scan(*this).mayChange(bytes, 0, true);
}

FileReplacer::Scan::Scan(const FileReplacer &replacer) : replacer(replacer) {}

qsizetype FileReplacer::Scan::overlap() const
{
    // Case traps are at most three bytes long; an unfinished UTF-8 sequence is at most four.
    return qMax(replacer.findBytes.size() - 1, qsizetype(4));
}

bool FileReplacer::Scan::mayChange(QByteArrayView window, qint64 offset, bool last)
{
    if (!replacer.onRawBytes)
        return true;
    if (offset == 0) {
        if (utf16Mark(window))
            return true;
        if (window.startsWith(utf8Mark))
            utf8From = utf8Mark.size();
    }
    const qsizetype found = replacer.search(window, 0);
    if (found >= 0) {
        clear = offset + found;
        return true;
    }
    clear = qMax(clear, offset + window.size() - (last ? 0 : replacer.findBytes.size() - 1));
    if (replacer.holdsCaseTrap(window))
        return true;
    // A UTF-8 mark promises UTF-8: bytes that break it stop the run, found or not. A sequence that
    // the window may cut is checked with the next one.
    if (utf8From < 0)
        return false;
    const qsizetype from = qsizetype(utf8From - offset);
    qsizetype to = window.size();
    if (!last) {
        to = qMax(from, to - 4);
        for (qsizetype i = window.size() - 1; i > to; --i) {
            if ((quint8(window[i]) & 0xC0) != 0x80) {
                to = i;
                break;
            }
        }
    }
    utf8From = offset + to;
    return checkUtf8(window.sliced(from, to - from)) == Utf8Check::Invalid;
}

bool FileReplacer::holdsCaseTrap(QByteArrayView text) const
{
    // The standard library looks for the first byte with memchr, and non-ASCII bytes are rare.
    const std::string_view view(text.data(), size_t(text.size()));
    return std::any_of(caseTraps.begin(), caseTraps.end(), [&](const QByteArray &trap) {
        return view.find(std::string_view(trap.data(), size_t(trap.size()))) != std::string_view::npos;
    });
}

// Where the processor has them, the search's loop runs on 256-bit vectors, twice the places per
// instruction of the baseline's (the system picks the version as the program loads, before the
// thread sanitizer's runtime could serve the picking).
#if defined(__x86_64__) && defined(__linux__) && !defined(__SANITIZE_THREAD__)
#define WIDE_VECTORS_TOO [[gnu::target_clones("avx2", "default")]]
#else
#define WIDE_VECTORS_TOO
#endif

WIDE_VECTORS_TOO qsizetype FileReplacer::search(QByteArrayView text, qsizetype from) const
{
    // A window is a candidate when its two least common bytes match (letters in either case when
    // ignoring case); candidates are then compared whole. Sixty-four windows at a time, in a loop
    // the compiler turns into vector instructions. findBytes is upper-cased when ignoring case, so
    // folding the text side suffices.
    const auto data = reinterpret_cast<const quint8 *>(text.data());
    const qsizetype size = findBytes.size();
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype i = 0; i < size; ++i) {
            if (fold[data[at + i]] != findBytes[i])
                return false;
        }
        return true;
    };
    const auto [at1, byte1, case1] = probes[0];
    const auto [at2, byte2, case2] = probes[1];
    constexpr qsizetype block = 64;
    qsizetype at = from;
    for (; at + block - 1 + size <= text.size(); at += block) {
        const quint8 *p = data + at;
        alignas(8) quint8 hits[block];
        for (qsizetype i = 0; i < block; ++i)
            hits[i] = ((p[i + at1] | case1) == byte1) & ((p[i + at2] | case2) == byte2);
        for (qsizetype word = 0; word < block; word += 8) {
            quint64 found;
            std::memcpy(&found, hits + word, 8);
            for (; found; found &= found - 1) {
                const qsizetype candidate = at + word + qCountTrailingZeroBits(found) / 8;
                if (matchesAt(candidate))
                    return candidate;
            }
        }
    }
    for (; at + size <= text.size(); ++at) {
        if (matchesAt(at))
            return at;
    }
    return -1;
}
