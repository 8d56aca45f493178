#pragma once

#include "job/FileReplacer.h"
#include "job/FileSelection.h"
#include "platform/system/FileReplace.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// How the undo journal lies on disk. Each run has a folder named <UTC time>-<id>, so that runs sort
// by time and the short id names one; in it:
//   run            the run's facts, written when it begins
//   NNNNNNN.orig   the original content of the file at index NNNNNNN of the run, zlib-compressed
//   NNNNNNN.entry  what that file was and what was written over it, written after its .orig
//   done           the run's outcome, when it came to its end
//   undone         written when an undo settled every file (UndoMark: those left by rule)
//   unsettled      written when an undo could not (UndoMark: those still to restore)
// Records are lines of a key and a percent-encoded value, and count only with their last line
// ("end"): one cut short by a crash is no record at all.

// The format of the journal's records, which each run's facts name. A run of another format
// (kept by a later version) is refused whole; facts that name none are of format 1.
constexpr qint64 journalFormat = 1;

struct RunFacts
{
    qint64 format = journalFormat; // of the run's records; another leaves the fields below unread
    QDateTime time;                // UTC
    SearchSettings search;
    FileSelection selection; // how the run's files were taken
    qsizetype files = 0;     // in the run's list

    QByteArray encode() const;
    static std::optional<RunFacts> decode(const QByteArray &record);
};

struct RunOutcome
{
    qsizetype changed = 0;
    qsizetype replacements = 0;

    QByteArray encode() const;
    static std::optional<RunOutcome> decode(const QByteArray &record);
};

// What an undo of the run came to: the files it left by rule (changed since the run) when it
// settled every file, or those still to restore when it could not.
struct UndoMark
{
    qsizetype left = 0;

    QByteArray encode() const;
    // A mark of before this record (a bare time) reads as a run undone whole.
    static UndoMark decode(const QByteArray &record);
};

// One replaced file: what it was as the run read it, and what the run wrote in its place.
struct JournalEntry
{
    QString path;
    FileMetadata original;
    QByteArray writtenSha256;
    qint64 writtenSize = 0;
    qsizetype replacements = 0;

    QByteArray encode() const;
    static std::optional<JournalEntry> decode(const QByteArray &record);
};

// What the journal keeps of a file's content, made where the bytes are at hand (see RunJournal::copy).
struct JournalCopy
{
    QByteArray compressed;    // the content before the run
    QByteArray writtenSha256; // of what the run writes in its place
};

namespace JournalNames {
inline const QString facts = QStringLiteral("run");
inline const QString outcome = QStringLiteral("done");
inline const QString undone = QStringLiteral("undone");
inline const QString unsettled = QStringLiteral("unsettled");
inline const QString entrySuffix = QStringLiteral(".entry");
inline const QString originalSuffix = QStringLiteral(".orig");

QString entry(qsizetype index);
QString original(qsizetype index);
// The original that goes with the entry named entryName.
QString originalOf(const QString &entryName);
// The entry that goes with the original named originalName.
QString entryOf(const QString &originalName);
QString runFolder(const QDateTime &time, const QString &id);
// The id of a run folder's name; empty when the name is no run folder's.
QString idOf(const QString &folderName);
} // namespace JournalNames
