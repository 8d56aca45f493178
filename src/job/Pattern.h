#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

// A regular expression as people write them (Perl-compatible), matched against decoded text:
// UTF and Unicode properties always on (\w, \b and \d know every script), ^ and $ at every line's
// start and end, CR LF, LF and CR all ending a line, and . not crossing a line break unless the
// pattern says (?s). Compiled once, then matched from any number of threads at once.
class Pattern
{
public:
    struct Error
    {
        QString message;
        qsizetype offset = -1; // in the pattern, where it fails; -1 when it is not about a place
    };

    // One match: where it lies in the text, and where each group lies (-1 where a group took no part).
    struct Match
    {
        qsizetype at = 0;
        qsizetype length = 0;
        QList<std::pair<qsizetype, qsizetype>> groups = {}; // [1] is group 1; [0] is the whole match
    };

    static std::variant<Pattern, Error> compile(const QString &pattern, bool caseSensitive);

    // Every match in text, left to right without overlaps. After an empty match the search steps
    // on one character (CR LF as one), so that an empty match is found once at each place; nothing
    // matches after the text's last line break, where there is no line. A match that accept (when
    // given) turns down is none, and the search goes on one character after its start. Error: the
    // pattern ran away (its match, depth or heap limit or the JIT's stack was reached), named.
    std::variant<QList<Match>, QString> matches(QStringView text,
                                                const std::function<bool(const Match &)> &accept = {}) const;

    // The same matches in UTF-8 that is known to be valid (it is not checked again), where and how
    // long in bytes, each handed to visit as it is found: nothing, or why the pattern ran away.
    std::optional<QString> eachMatch(QByteArrayView utf8,
                                     const std::function<void(const Match &)> &visit) const;

    // The ASCII bytes (neither CR nor LF) that every match holds in UTF-8, as the library learnt them
    // while compiling: its first and its last required code unit, where they are such bytes. A
    // letter among them may stand for either case.
    QByteArray requiredBytes() const;

    // The number of groups, and the group a name stands for (or nothing).
    int groupCount() const;
    std::optional<int> groupNamed(const QString &name) const;

private:
    struct Compiled;
    explicit Pattern(std::shared_ptr<const Compiled> compiled);
    std::shared_ptr<const Compiled> compiled;
};

// A replacement with references to a pattern's groups: $0 the whole match, $1..$99 and ${12} a
// group by number, ${name} by name, $$ a dollar; any other $ stands for itself. Parsed once, before
// any file is read.
class ReplacementTemplate
{
public:
    // Error: a reference to a group the pattern does not have.
    static std::variant<ReplacementTemplate, QString> parse(const QString &replacement,
                                                            const Pattern &pattern);

    // What match puts in its place in text; a group that took no part gives nothing.
    QString expand(QStringView text, const Pattern::Match &match) const;
    // The same for a match in UTF-8 text, appended to out.
    void appendExpanded(QByteArray &out, QByteArrayView utf8, const Pattern::Match &match) const;

private:
    struct Piece
    {
        QString literal = {};
        QByteArray utf8 = {}; // the literal in UTF-8
        int group = -1;       // -1: literal
    };
    QList<Piece> pieces;
};
