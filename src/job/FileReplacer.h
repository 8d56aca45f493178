#pragma once

#include "job/TextSearch.h"
#include "platform/system/TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What a run would write to one file: its text as read and the text written, and what else of the
// file's form changes besides its text, in a few words each (its encoding or byte-order mark, its
// kinds of line break, its last line break); none when only the text changes. A run also gives
// the SHA-256 of the bytes as read and the occurrences found, which applying the preview holds the
// file to (see ReplacePlan).
struct FilePreview
{
    QString path;
    QString before;
    QString after;
    QStringList formChanges;
    QByteArray sha256 = {};
    qsizetype count = 0;
};

// What the replacement job makes of one file's bytes.
struct FileChange
{
    bool changed = false;  // the text changed, so the file is to be written
    qsizetype count = 0;   // occurrences replaced, when changed
    QByteArray bytes = {}; // the new content, when changed, in the form asked for
    QString loss = {}; // not empty: the bytes cannot be decoded without loss (why), so nothing may be written
    bool binary = false;     // a match, but the bytes are no text (see FileReplacer::apply): left as they are
    QString unkept = {};     // not empty: the new text cannot be written in the file's own form (why)
    bool stale = false;      // the bytes are no longer those a preview showed: left as they are
    QString unsearched = {}; // not empty: the search failed on the bytes (why: a pattern ran away)
};

// How a file's bytes were read as text.
enum class Encoding
{
    Utf8,
    Utf8Marked,
    Utf16LittleEndian,
    Utf16BigEndian,
    Ansi,
};

// Where a file's occurrences lie in the text that is searched (see FileReplacer::occurrences).
struct FileOccurrences
{
    QString text = {};
    TextSearch::Found found = {};
    Encoding encoding = Encoding::Ansi;
    QString loss = {};   // why the bytes cannot be decoded without loss; nothing else is set then
    bool binary = false; // occurrences, but the bytes are no text (see FileReplacer::apply)
};

// The per-file step of a run for one search.
// Files are handled on their bytes, without decoding (UTF-16 ones as the same text in UTF-8),
// whenever that gives the same bytes as the straightforward way; the others are decoded. Safe to
// use from several threads.
class FileReplacer
{
public:
    explicit FileReplacer(const SearchSettings &search);

    // A file that would change but has no mark, is not UTF-8 and holds a NUL byte is no text in the
    // ANSI code page but an image, an archive or a program, which rewriting as text would break: it
    // comes back unchanged, as binary.
    // The occurrences whose ordinals are in leftOut (ascending; see ReplaceAll) stay as they are.
    // clearBefore: no occurrence starts in the bytes before it, as a Scan found, so the search
    // starts there.
    FileChange apply(const QByteArray &bytes, const QList<qsizetype> &leftOut = {},
                     qint64 clearBefore = 0) const;

    // The straightforward way: decode (strict UTF-8 after an optional mark, else by byte-order mark,
    // else the ANSI code page), end every line with CR LF, replace in UTF-16, encode; binary as apply. Bytes
    // that cannot be decoded without loss (ill-formed UTF-8 after a UTF-8 mark; UTF-16 of odd length or with
    // an unpaired surrogate) give loss, whatever the search text.
    FileChange applyByDecoding(const QByteArray &bytes, const QList<qsizetype> &leftOut = {}) const;

    // The text apply searches (decoded; its line breaks made CR LF unless the form is kept) and where
    // the occurrences lie in it; none when the bytes cannot be decoded without loss.
    FileOccurrences occurrences(const QByteArray &bytes) const;

    // False when apply(bytes) would surely leave the file as it is, which for most files is told from
    // the raw bytes, without decoding: for a find text of ASCII characters without line breaks, in
    // files that are not UTF-16, the text holds it exactly where the bytes do, in UTF-8 and in the
    // ANSI code page alike (ignoring case too, unless the file holds one of caseTraps). A pattern is
    // judged so by an ASCII byte that every match holds, where it has one.
    bool mayChange(QByteArrayView bytes) const;

    // mayChange over a file taken a piece at a time, so that a file of any size that cannot change
    // costs one pass through memory that stays in the processor's cache. Each window repeats the
    // last overlap() bytes of the one before, so that no occurrence, case trap or UTF-8 sequence
    // hides across a boundary.
    class Scan
    {
    public:
        explicit Scan(const FileReplacer &replacer);

        // False when the bytes cannot settle it: any file may change.
        bool judgesBytes() const { return replacer.onRawBytes; }
        qsizetype overlap() const;
        // Looks at the bytes of the file from offset on: the first window starts the file and
        // holds at least its first three bytes (fewer only when the file has fewer); last: the file
        // ends with it. True as soon as the file may change.
        bool mayChange(QByteArrayView window, qint64 offset, bool last);
        // No occurrence starts before this offset, of what was looked at (see apply).
        qint64 clearBefore() const { return clear; }

    private:
        const FileReplacer &replacer;
        qint64 utf8From = -1; // a file with a UTF-8 mark: the offset its bytes are checked from
        qint64 clear = 0;
    };

    // What writing after in place of before shows of the file at path: both decoded as applyByDecoding
    // decodes files, and what else of the file's form changes.
    static FilePreview preview(const QString &path, const QByteArray &before, const QByteArray &after);

private:
    // apply for a form that is kept: decoded, replaced, encoded as it was.
    FileChange applyKeepingForm(const QByteArray &bytes, const QList<qsizetype> &leftOut) const;
    // The byte path, or nothing where only decoding gives the right bytes.
    std::optional<FileChange> applyToBytes(const QByteArray &bytes, qint64 clearBefore) const;
    // The byte path of a pattern: matched in UTF-8, or nothing where only decoding gives the right
    // bytes.
    std::optional<FileChange> applyPatternToBytes(const QByteArray &bytes) const;
    // text: UTF-8 (check Ascii or Valid; Valid may be said of ASCII too, at the cost of looking for
    // caseTraps), or the ANSI code page (check Invalid).
    std::optional<FileChange> applyToText(QByteArrayView text, Utf8Check check,
                                          qsizetype clearBefore = 0) const;
    // text holds one of caseTraps.
    bool holdsCaseTrap(QByteArrayView text) const;
    // Position of the first occurrence of findBytes at or after from, or -1.
    qsizetype search(QByteArrayView text, qsizetype from) const;

    const SearchSettings &settings() const { return textSearch.settings(); }

    TextSearch textSearch;

    bool onBytes = false;      // valid UTF-8 files can be handled on their bytes
    bool findHasBreak = false; // CR or LF in find: an occurrence may span a rebuilt line break
    QByteArray findBytes;      // find in UTF-8; upper-cased ASCII when ignoring case
    QByteArray withBytes;
    // mayChange can judge from the raw bytes: by find, or for a pattern by one byte that every
    // match holds (see Pattern::requiredBytes), as findBytes.
    bool onRawBytes = false;
    char fold[256]; // each byte as compared: upper-cased ASCII letters when ignoring case
    // The two bytes of findBytes that search compares first, the least common ones: their place,
    // their value (with the case bit set for letters when ignoring case) and that case bit.
    struct Probe
    {
        qsizetype at = 0;
        quint8 byte = 0;
        quint8 caseBit = 0;
    };
    Probe probes[2];
    // Ignoring case: UTF-8 of the non-ASCII characters that upper-case to a letter of find. Upper-casing
    // would make them match, so files holding one are decoded.
    QList<QByteArray> caseTraps;
};
