#pragma once

#include "job/JournalFormat.h"
#include "job/JournalSettings.h"
#include "platform/system/Compression.h"
#include "platform/system/FileReplace.h"
#include "platform/system/StateFolder.h"

#include <optional>
#include <unordered_set>

// The journal a replacing run keeps so that it can be undone (see JournalFormat.h). It begins with
// the first file kept, pruning older runs first; a run that kept none leaves nothing. Each file's
// original is read from the locked file itself, a piece at a time, and compressed as it is read.
// What is kept must be on disk before the file's new content takes its place: the run flushes the
// journal's folder in the same pass as its staged files (addTo).
class RunJournal
{
public:
    RunJournal(const JournalSettings &settings, const RunFacts &facts);

    // What keep needs of a file's bytes before (original) and after (written): made on the thread
    // that holds them, so that a run's workers share the cost; for small files only, as the copy
    // is held until the file's turn.
    static JournalCopy copy(QByteArrayView original, QByteArrayView written);
    // Keeps what the file at index of the run's list (at path, locked in target) holds now, before
    // written (with its number of replacements) takes its place; again for a file read again. made:
    // copy() of exactly what the file holds, if at hand; otherwise it is read from the file. A
    // failure names the journal's folder.
    FileResult<> keep(qsizetype index, const QString &path, const ReplaceTarget &target,
                      QByteArrayView written, qsizetype replacements, const std::optional<JournalCopy> &made);
    // Adds the journal's folder to disk, once it is begun.
    void addTo(FileSystemSync &disk) const;
    // Called before a kept file's new content is put in its place.
    void swapping() { swapped = true; }
    // The run's id, once the journal is begun.
    QString id() const;
    // At the run's end: its outcome recorded, or the journal removed when no file reached its swap.
    void finish(const RunOutcome &outcome);

private:
    FileResult<> begin();
    // keep's writing: the original, then its entry.
    FileResult<> record(qsizetype index, const QString &path, const ReplaceTarget &target,
                        QByteArrayView written, qsizetype replacements,
                        const std::optional<JournalCopy> &made);
    FileResult<> failed(const FileResult<> &failure) const;

    const JournalSettings settings;
    const RunFacts facts;
    std::optional<StateFolder> runs; // the folder of every run
    std::optional<StateFolder> run;  // this run's, once begun
    QString name;
    std::unordered_set<qsizetype> keptOnce; // the indices of the files kept so far
    bool swapped = false;
    // Kept from file to file, as most files are small and making these anew would cost more than
    // compressing them.
    Deflater deflater;
    QByteArray compressed;
};

// Done when a run can keep its journal as settings say: the folder, made when missing, takes new
// files. Otherwise Failed, with the system's reason, and a run that is to keep one should not begin.
FileResult<> JournalCanBeKept(const JournalSettings &settings);

// Removes the oldest runs in runs until, with one run more, at most keepRuns are kept and the kept
// ones take at most keepBytes.
void PruneJournal(const StateFolder &runs, const JournalSettings &settings);
