/*
 * Compiles each pattern twice with PCRE2, in UTF-16 and in UTF-8, and runs both forms through one
 * matching loop; a struct per code unit width picks the library's functions. The compiled codes
 * are shared and only read after compiling, while everything a search writes to is made anew in
 * each call, which is what lets threads share a pattern. A replacement is parsed against a
 * compiled pattern into literal and group pieces, then filled in from a match and the very text
 * that match was found in. Positions count code units of that text, so those of one width mean
 * nothing in the other.
 */
#include "job/Pattern.h"

#include "job/JobText.h"

// Both widths: UTF-16 for decoded text, UTF-8 for files matched on their bytes.
#define PCRE2_CODE_UNIT_WIDTH 0
#include <pcre2.h>

namespace {

// Beyond these a pattern has run away (catastrophic backtracking): it stops the run at its file.
constexpr uint32_t matchLimit = 50'000'000;
// The library takes this limit in KiB, so this is 256 MiB; the two stack sizes below are in bytes.
constexpr uint32_t heapLimitKiB = 256 * 1024;
constexpr size_t jitStackStart = 32 * 1024;
constexpr size_t jitStackMost = 8 * 1024 * 1024;

// The library's functions for one code unit width.
template <int Width> struct Pcre;

template <> struct Pcre<8>
{
    using Code = pcre2_code_8;
    using Text = QByteArrayView;
    static constexpr auto compile = pcre2_compile_8;
    static constexpr auto compileContextCreate = pcre2_compile_context_create_8;
    static constexpr auto compileContextFree = pcre2_compile_context_free_8;
    static constexpr auto setNewline = pcre2_set_newline_8;
    static constexpr auto jitCompile = pcre2_jit_compile_8;
    static constexpr auto codeFree = pcre2_code_free_8;
    static constexpr auto matchDataCreate = pcre2_match_data_create_from_pattern_8;
    static constexpr auto matchDataFree = pcre2_match_data_free_8;
    static constexpr auto matchContextCreate = pcre2_match_context_create_8;
    static constexpr auto matchContextFree = pcre2_match_context_free_8;
    static constexpr auto setMatchLimit = pcre2_set_match_limit_8;
    static constexpr auto setHeapLimit = pcre2_set_heap_limit_8;
    static constexpr auto jitStackCreate = pcre2_jit_stack_create_8;
    static constexpr auto jitStackFree = pcre2_jit_stack_free_8;
    static constexpr auto jitStackAssign = pcre2_jit_stack_assign_8;
    static constexpr auto match = pcre2_match_8;
    static constexpr auto ovector = pcre2_get_ovector_pointer_8;
    static PCRE2_SPTR8 units(Text text) { return reinterpret_cast<PCRE2_SPTR8>(text.data()); }
    // One character on from at: CR LF counts as one.
    static qsizetype step(Text text, qsizetype at)
    {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            return at + 2;
        ++at;
        // Skips the continuation bytes (10xxxxxx), so that a search never starts inside a
        // character: from E2 in E2 82 AC it moves on three bytes. The caller makes sure that at
        // lies before the end.
        while (at < text.size() && (quint8(text[at]) & 0xC0) == 0x80)
            ++at;
        return at;
    }
};

template <> struct Pcre<16>
{
    using Code = pcre2_code_16;
    using Text = QStringView;
    static constexpr auto compile = pcre2_compile_16;
    static constexpr auto compileContextCreate = pcre2_compile_context_create_16;
    static constexpr auto compileContextFree = pcre2_compile_context_free_16;
    static constexpr auto setNewline = pcre2_set_newline_16;
    static constexpr auto jitCompile = pcre2_jit_compile_16;
    static constexpr auto codeFree = pcre2_code_free_16;
    static constexpr auto matchDataCreate = pcre2_match_data_create_from_pattern_16;
    static constexpr auto matchDataFree = pcre2_match_data_free_16;
    static constexpr auto matchContextCreate = pcre2_match_context_create_16;
    static constexpr auto matchContextFree = pcre2_match_context_free_16;
    static constexpr auto setMatchLimit = pcre2_set_match_limit_16;
    static constexpr auto setHeapLimit = pcre2_set_heap_limit_16;
    static constexpr auto jitStackCreate = pcre2_jit_stack_create_16;
    static constexpr auto jitStackFree = pcre2_jit_stack_free_16;
    static constexpr auto jitStackAssign = pcre2_jit_stack_assign_16;
    static constexpr auto match = pcre2_match_16;
    static constexpr auto ovector = pcre2_get_ovector_pointer_16;
    static PCRE2_SPTR16 units(Text text) { return reinterpret_cast<PCRE2_SPTR16>(text.utf16()); }
    // One character on from at: CR LF and a surrogate pair count as one.
    static qsizetype step(Text text, qsizetype at)
    {
        const bool pair =
            at + 1 < text.size() && ((text[at] == u'\r' && text[at + 1] == u'\n') ||
                                     (text[at].isHighSurrogate() && text[at + 1].isLowSurrogate()));
        return at + (pair ? 2 : 1);
    }
};

// The library answers with a negative length for a code it does not know or a message that does
// not fit; the bare number is shown then.
QString errorText(int code)
{
    PCRE2_UCHAR16 buffer[256];
    const int length = pcre2_get_error_message_16(code, buffer, std::size(buffer));
    return length < 0 ? QString::number(code)
                      : QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length);
}

// Gives a code the caller must free, or null with error and offset set. The offset counts units of
// the width compiled. The UTF-16 form accepts ill-formed text: a lone surrogate there is matched
// around instead of ending the search with an error.
template <int Width>
typename Pcre<Width>::Code *compileFor(const QString &pattern, bool caseSensitive, int &error,
                                       PCRE2_SIZE &offset)
{
    using P = Pcre<Width>;
    auto *context = P::compileContextCreate(nullptr);
    // Makes ^, $ and . treat CR, LF and CR LF alike as line ends; Pcre::step and endsWithBreak
    // follow the same rule and have to change with it.
    P::setNewline(context, PCRE2_NEWLINE_ANYCRLF);
    // UTF-8 is matched only once it is known to be valid (Pattern::eachMatch), which spares the
    // JIT the slower code that copes with ill-formed text.
    const uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | (caseSensitive ? 0 : PCRE2_CASELESS) |
                             (Width == 8 ? 0 : PCRE2_MATCH_INVALID_UTF);
    typename P::Code *code = nullptr;
    if constexpr (Width == 8) {
        const QByteArray utf8 = pattern.toUtf8();
        code = P::compile(P::units(utf8), utf8.size(), options, &error, &offset, context);
    } else {
        code = P::compile(P::units(pattern), pattern.size(), options, &error, &offset, context);
    }
    P::compileContextFree(context);
    // Without the JIT (a processor it does not know) the interpreter matches the same.
    if (code)
        (void)P::jitCompile(code, PCRE2_JIT_COMPLETE);
    return code;
}

bool endsWithBreak(QByteArrayView text)
{
    return text.endsWith('\r') || text.endsWith('\n');
}

bool endsWithBreak(QStringView text)
{
    return text.endsWith(u'\r') || text.endsWith(u'\n');
}

// Every match of code in text, to visit; see Pattern::matches. Nothing, or the library's error.
template <int Width>
std::optional<int> eachMatch(const typename Pcre<Width>::Code *code, typename Pcre<Width>::Text text,
                             const std::function<bool(const Pattern::Match &)> &accept,
                             const std::function<void(const Pattern::Match &)> &visit)
{
    using P = Pcre<Width>;
    // What a match needs of its own on the thread that matches: matched groups, limits, the JIT's
    // stack.
    const std::unique_ptr<std::remove_pointer_t<decltype(P::matchDataCreate(code, nullptr))>,
                          decltype(P::matchDataFree)>
        data(P::matchDataCreate(code, nullptr), P::matchDataFree);
    const std::unique_ptr<std::remove_pointer_t<decltype(P::matchContextCreate(nullptr))>,
                          decltype(P::matchContextFree)>
        context(P::matchContextCreate(nullptr), P::matchContextFree);
    const std::unique_ptr<std::remove_pointer_t<decltype(P::jitStackCreate(0, 0, nullptr))>,
                          decltype(P::jitStackFree)>
        stack(P::jitStackCreate(jitStackStart, jitStackMost, nullptr), P::jitStackFree);
    // The limits and the stack reach the library through the context alone, so each match call
    // must be given it. With a null callback, the last argument of the assignment is taken as the
    // stack itself.
    P::setMatchLimit(context.get(), matchLimit);
    P::setHeapLimit(context.get(), heapLimitKiB);
    P::jitStackAssign(context.get(), nullptr, stack.get());

    const qsizetype size = text.size();
    // An empty last line is no line: nothing matches after the text's final line break.
    const bool lastLineEnded = endsWithBreak(text);
    // Since it is overwritten by the next match, visit and accept must copy what they want to
    // keep.
    Pattern::Match match; // one for every match, so that its groups are allocated once
    qsizetype start = 0;
    bool lastEmpty = false;
    // Traced for a* on "baa": an empty match at 0, no longer one there, so one step to 1; "aa" at
    // 1, then an empty match at 3, and the end. The matches are (0,0), (1,2) and (3,0).
    for (;;) {
        // After an empty match, first a non-empty one at the same place; else one character on.
        const uint32_t options =
            (lastEmpty ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0) | (Width == 8 ? PCRE2_NO_UTF_CHECK : 0);
        const int rc = P::match(code, P::units(text), size, start, options, data.get(), context.get());
        if (rc == PCRE2_ERROR_NOMATCH) {
            // Without a preceding empty match, the search covered all the rest of the text, so it
            // is over. After one, only the anchored try at start failed, and later places are
            // still open. At the end of the text there is no character to step over.
            if (!lastEmpty || start >= size)
                return std::nullopt;
            start = P::step(text, start);
            lastEmpty = false;
            continue;
        }
        // Any other negative code stops the search; the matches already handed to visit are not
        // taken back.
        if (rc < 0)
            return rc;
        const PCRE2_SIZE *vector = P::ovector(data.get());
        // For $ on "a\n" this keeps the match at 1, before the break, and drops the one at 2,
        // after it. Matches come left to right, so nothing further can count either.
        if (qsizetype(vector[0]) >= size && lastLineEnded)
            return std::nullopt;
        match.at = qsizetype(vector[0]);
        match.length = qsizetype(vector[1] - vector[0]);
        // The library returns one more than the highest group that took part, so later groups are
        // absent from the list instead of being marked -1. With (a)|(b), matching "a" gives two
        // entries; matching "b" gives three, of which [1] is (-1, 0).
        match.groups.resize(rc);
        for (int group = 0; group < rc; ++group) {
            const PCRE2_SIZE from = vector[2 * group], to = vector[2 * group + 1];
            match.groups[group] = from == PCRE2_UNSET ? std::pair<qsizetype, qsizetype>(-1, 0)
                                                      : std::pair<qsizetype, qsizetype>(from, to - from);
        }
        // The search resumes after the match's first character, not after its end, so a match that
        // overlaps the rejected one can still be found: with aa on "aaa", turning down the one at
        // 0 leads to the one at 1.
        if (accept && !accept(match)) {
            if (match.at >= size)
                return std::nullopt;
            start = P::step(text, match.at);
            lastEmpty = false;
            continue;
        }
        visit(match);
        start = qsizetype(vector[1]);
        lastEmpty = vector[0] == vector[1];
    }
}

} // namespace

// Owns both codes. The library's free functions ignore null, so the destructor also serves an
// object whose second compilation failed.
struct Pattern::Compiled
{
    ~Compiled()
    {
        pcre2_code_free_16(utf16);
        pcre2_code_free_8(utf8);
    }
    pcre2_code_16 *utf16 = nullptr;
    pcre2_code_8 *utf8 = nullptr;
    QString source;

    // Why the pattern stopped matching, from the library's error.
    QString failure(int error) const
    {
        // These are the limits on work and memory, where the pattern is to blame and is named;
        // other errors give the library's text alone.
        switch (error) {
        case PCRE2_ERROR_MATCHLIMIT:
        case PCRE2_ERROR_DEPTHLIMIT:
        case PCRE2_ERROR_HEAPLIMIT:
        case PCRE2_ERROR_JIT_STACKLIMIT:
            return JobText::tr("The pattern \"%1\" ran away on it (%2)").arg(source, errorText(error));
        default:
            return errorText(error);
        }
    }
};

Pattern::Pattern(std::shared_ptr<const Compiled> compiled) : compiled(std::move(compiled)) {}

// UTF-16 goes first because its error offset is an index into the QString the caller passed. An
// offset from the UTF-8 form would count bytes, hence the -1 further down.
std::variant<Pattern, Pattern::Error> Pattern::compile(const QString &pattern, bool caseSensitive)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    auto made = std::make_shared<Compiled>();
    made->source = pattern;
    made->utf16 = compileFor<16>(pattern, caseSensitive, error, offset);
    if (!made->utf16)
        return Error{errorText(error), qsizetype(offset)};
    // The same pattern in UTF-8 compiles wherever it does in UTF-16.
    made->utf8 = compileFor<8>(pattern, caseSensitive, error, offset);
    if (!made->utf8)
        return Error{errorText(error), -1};
    return Pattern(std::move(made));
}

// Collects copies of the matches; on an error, those found so far are dropped and only the message
// is returned.
std::variant<QList<Pattern::Match>, QString>
Pattern::matches(QStringView text, const std::function<bool(const Match &)> &accept) const
{
    QList<Match> found;
    if (const std::optional<int> error =
            ::eachMatch<16>(compiled->utf16, text, accept, [&](const Match &match) { found.append(match); }))
        return compiled->failure(*error);
    return found;
}

// By the time an error is returned, visit may have seen some matches, so a caller must be ready to
// discard what it built from them.
std::optional<QString> Pattern::eachMatch(QByteArrayView utf8,
                                          const std::function<void(const Match &)> &visit) const
{
    if (const std::optional<int> error = ::eachMatch<8>(compiled->utf8, utf8, {}, visit))
        return compiled->failure(*error);
    return std::nullopt;
}

QByteArray Pattern::requiredBytes() const
{
    QByteArray required;
    // For foo.bar the first unit is f and the last required one is r, which gives "fr". The result
    // can be empty, which says nothing about what a match holds.
    for (const auto &[type, unit] : {std::pair{PCRE2_INFO_FIRSTCODETYPE, PCRE2_INFO_FIRSTCODEUNIT},
                                     std::pair{PCRE2_INFO_LASTCODETYPE, PCRE2_INFO_LASTCODEUNIT}}) {
        uint32_t kind = 0, value = 0;
        pcre2_pattern_info_8(compiled->utf8, type, &kind);
        // Kind 1 means that a definite unit is recorded; other kinds leave no value to use.
        if (kind != 1)
            continue;
        pcre2_pattern_info_8(compiled->utf8, unit, &value);
        // A unit from 0x80 up is only a part of a character in UTF-8, so it is left out.
        if (value < 0x80 && value != '\r' && value != '\n')
            required += char(value);
    }
    return required;
}

int Pattern::groupCount() const
{
    uint32_t count = 0;
    pcre2_pattern_info_16(compiled->utf16, PCRE2_INFO_CAPTURECOUNT, &count);
    return int(count);
}

std::optional<int> Pattern::groupNamed(const QString &name) const
{
    // Negative for an unknown name, and also for one that several groups share under (?J), since
    // no single number fits it.
    const int number =
        pcre2_substring_number_from_name_16(compiled->utf16, reinterpret_cast<PCRE2_SPTR16>(name.utf16()));
    if (number < 0)
        return std::nullopt;
    return number;
}

// Scans once from left to right and turns "$1-$$x" into group 1 followed by the literal "-$x".
// Group numbers are checked here, against this pattern, so the template belongs with matches of
// the same pattern.
std::variant<ReplacementTemplate, QString> ReplacementTemplate::parse(const QString &replacement,
                                                                      const Pattern &pattern)
{
    ReplacementTemplate parsed;
    // Extends the last piece if it is literal, so that a run of plain characters becomes one
    // piece; only a group begins a new one.
    const auto literal = [&](QStringView text) {
        if (parsed.pieces.isEmpty() || parsed.pieces.back().group >= 0)
            parsed.pieces.append(Piece{});
        parsed.pieces.back().literal += text;
    };
    const auto group = [&](int number) -> std::optional<QString> {
        if (number > pattern.groupCount())
            return JobText::tr("The replacement refers to group %1, which the pattern does not have")
                .arg(number);
        parsed.pieces.append(Piece{.group = number});
        return std::nullopt;
    };
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        if (replacement[i] != u'$' || i + 1 >= replacement.size()) {
            literal(QStringView(replacement).sliced(i, 1));
            continue;
        }
        const QChar next = replacement[i + 1];
        if (next == u'$') {
            literal(u"$");
            ++i;
        } else if (next.isDigit() && next.unicode() < 0x80) {
            // Takes at most two digits, and two whenever they are there: "$123" is group 12 and
            // then "3". Group 1 before a digit has to be written "${1}0". Digits of other scripts
            // pass isDigit, hence the ASCII test.
            qsizetype end = i + 2;
            if (end < replacement.size() && replacement[end].isDigit() && replacement[end].unicode() < 0x80)
                ++end;
            if (const std::optional<QString> problem = group(replacement.sliced(i + 1, end - i - 1).toInt()))
                return *problem;
            // Stops on the last digit, as the loop itself moves on by one.
            i = end - 1;
        } else if (next == u'{' && replacement.indexOf(u'}', i + 2) > i + 2) {
            const qsizetype close = replacement.indexOf(u'}', i + 2);
            const QString name = replacement.sliced(i + 2, close - i - 2);
            // A number is tried before a name; the two cannot clash, since a group's name cannot
            // begin with a digit.
            bool numbered = false;
            const int number = name.toInt(&numbered);
            const std::optional<int> named = numbered ? std::optional<int>(number) : pattern.groupNamed(name);
            if (!named)
                return JobText::tr("The replacement refers to group \"%1\", which the pattern does not have")
                    .arg(name);
            if (const std::optional<QString> problem = group(*named))
                return *problem;
            i = close;
        } else {
            // Reached for "${}", for a brace never closed and for any other character. Only the
            // dollar is consumed, so what follows it is read as usual on the next turn.
            literal(u"$");
        }
    }
    // Waits until the literals are whole: they grow by one UTF-16 unit at a time, and converting
    // half a surrogate pair would lose the character.
    for (Piece &piece : parsed.pieces)
        piece.utf8 = piece.literal.toUtf8();
    return parsed;
}

// With ([a-z]+)(\d+) matched on "ab12", "$2-$1" expands to "12-ab". The text must be the one that
// was matched, as the groups are only positions in it.
QString ReplacementTemplate::expand(QStringView text, const Pattern::Match &match) const
{
    QString expanded;
    for (const Piece &piece : pieces) {
        if (piece.group < 0) {
            expanded += piece.literal;
            continue;
        }
        // Both tests are needed: a group that took no part is either past the end of the list or
        // in it with -1.
        if (piece.group < match.groups.size() && match.groups[piece.group].first >= 0)
            expanded += text.sliced(match.groups[piece.group].first, match.groups[piece.group].second);
    }
    return expanded;
}

// Takes matches from eachMatch, whose positions are in bytes. Groups are copied as bytes without
// decoding, and what out already holds stays in front.
void ReplacementTemplate::appendExpanded(QByteArray &out, QByteArrayView utf8,
                                         const Pattern::Match &match) const
{
    for (const Piece &piece : pieces) {
        if (piece.group < 0)
            out += piece.utf8;
        else if (piece.group < match.groups.size() && match.groups[piece.group].first >= 0)
            out += utf8.sliced(match.groups[piece.group].first, match.groups[piece.group].second);
    }
}
