/*
 * Stores the compressed original of a file about to be replaced, and beside it an entry with which
 * undo can recognise the new content and check the original. The first keep makes the run's folder
 * through begin, and later calls rely on that folder being set. Within keep, record does the
 * writing, and a failure there takes both files out again. At the end, finish either completes the
 * folder with the outcome or drops it, depending on whether swapping was called.
 */
#include "job/RunJournal.h"

#include "job/JobText.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

namespace {

// Compressed output is written in pieces of about this size.
constexpr qsizetype writePiece = 1 << 20;

} // namespace

RunJournal::RunJournal(const JournalSettings &settings, const RunFacts &facts)
    : settings(settings), facts(facts)
{
}

// Touches no member, and the thread_local deflater gives each worker its own, reused from file to
// file, so calls may overlap without a lock.
JournalCopy RunJournal::copy(QByteArrayView original, QByteArrayView written)
{
    thread_local Deflater deflater;
    JournalCopy made;
    deflater.push(original, made.compressed);
    deflater.finish(made.compressed);
    made.writtenSha256 = QCryptographicHash::hash(written, QCryptographicHash::Sha256);
    return made;
}

FileResult<> RunJournal::keep(qsizetype index, const QString &path, const ReplaceTarget &target,
                              QByteArrayView written, qsizetype replacements,
                              const std::optional<JournalCopy> &made)
{
    // When begin fails, run stays empty, so the next file kept tries again from the start.
    if (!run) {
        if (FileResult<> begun = begin(); !begun.done())
            return failed(begun);
    }
    // An entry read again replaces the old one, which goes first: an original without its entry
    // is no entry. Only this run writes in its folder, so a file kept the first time has none.
    const QString entryName = JournalNames::entry(index);
    if (!keptOnce.insert(index).second) {
        if (FileResult<> removed = run->remove(entryName); !removed.done())
            return failed(removed);
    }
    const FileResult<> kept = record(index, path, target, written, replacements, made);
    if (!kept.done()) {
        // Its file is not replaced: an entry cut short would read as damaged to undo.
        (void)run->remove(entryName);
        (void)run->remove(JournalNames::original(index));
    }
    // Returned as it is, since record has already named the journal's folder where that applies;
    // going through failed again would name it twice.
    return kept;
}

FileResult<> RunJournal::record(qsizetype index, const QString &path, const ReplaceTarget &target,
                                QByteArrayView written, qsizetype replacements,
                                const std::optional<JournalCopy> &made)
{
    FileResult<StateFolder::Writer> original = run->create(JournalNames::original(index));
    if (!original.done())
        return failed({original.status, {}, original.error});
    FileResult<> appended;
    // After a failed append the later output is dropped but the buffer is still emptied, so it
    // cannot grow with the rest of the file. Unlike clear(), resize(0) keeps the allocated memory
    // for the next piece.
    const auto writeOut = [&] {
        if (appended.done())
            appended = original.value.append(compressed);
        compressed.resize(0);
    };
    compressed.resize(0);
    FileResult<FileMetadata> read;
    if (made) {
        read = target.metadata();
        if (read.done())
            appended = original.value.append(made->compressed);
    } else {
        read = target.readPieces([&](QByteArrayView piece) {
            deflater.push(piece, compressed);
            // If two pieces compress to 700 KiB and 600 KiB, nothing is written after the first,
            // and the second brings 1300 KiB, past the 1024 KiB mark, out in one append.
            if (compressed.size() >= writePiece)
                writeOut();
            return appended.done();
        });
        deflater.finish(compressed); // also after a failure, so that the next file starts a stream of its own
        writeOut();
    }
    // Here the file being replaced could not be read, which is no fault of the journal, so its
    // folder is not named.
    if (!read.done())
        return {read.status, {}, read.error};
    if (!appended.done())
        return failed(appended);
    // Undo compares a file's size and hash with these to tell whether it still holds what the run
    // wrote, and checks the unpacked original against the size in the metadata.
    const JournalEntry entry{path, read.value,
                             made ? made->writtenSha256
                                  : QCryptographicHash::hash(written, QCryptographicHash::Sha256),
                             written.size(), replacements};
    FileResult<StateFolder::Writer> entryFile = run->create(JournalNames::entry(index));
    if (!entryFile.done())
        return failed({entryFile.status, {}, entryFile.error});
    return failed(entryFile.value.append(entry.encode()));
}

void RunJournal::addTo(FileSystemSync &disk) const
{
    if (run)
        disk.addFolder(run->path());
}

// Empty again once finish has removed the folder, so no id is given out for a run that cannot be
// undone.
QString RunJournal::id() const
{
    return run ? JournalNames::idOf(name) : QString();
}

// A run whose outcome could not be written is later described as cut off, with its counts added up
// from its entries.
void RunJournal::finish(const RunOutcome &outcome)
{
    if (!run)
        return;
    // Nothing to undo; whatever cannot be removed is harmless, as undo finds the files as they were.
    if (!swapped) {
        (void)runs->removeFolder(name);
        run.reset();
        return;
    }
    // Only for history: undo goes by the entries alone.
    if (FileResult<StateFolder::Writer> record = run->create(JournalNames::outcome); record.done())
        (void)record.value.append(outcome.encode());
}

FileResult<> RunJournal::begin()
{
    StateFolder folder;
    if (FileResult<> opened = folder.open(settings.folder, true); !opened.done())
        return opened;
    runs = std::move(folder);
    // Comes before the new folder exists, because pruning already counts the run about to begin.
    PruneJournal(*runs, settings);
    for (;;) {
        // The suffix is four hex digits: 43 becomes "2b", then "002b". Ids are compared, not whole
        // folder names, because undo finds a run by its id alone.
        name = JournalNames::runFolder(
            facts.time,
            QString::number(QRandomGenerator::global()->bounded(0x10000), 16).rightJustified(4, u'0'));
        const QString id = JournalNames::idOf(name);
        const FileResult<QStringList> present = runs->names(true);
        if (!present.done())
            return {present.status, {}, present.error};
        if (std::none_of(present.value.begin(), present.value.end(),
                         [&](const QString &other) { return JournalNames::idOf(other) == id; }))
            break;
    }
    FileResult<StateFolder> made = runs->folder(name, true);
    if (!made.done())
        return {made.status, {}, made.error};
    FileResult<StateFolder::Writer> record = made.value.create(JournalNames::facts);
    FileResult<> written = {record.status, {}, record.error};
    if (record.done())
        written = record.value.append(facts.encode());
    // A folder without readable facts would be listed as a damaged run, so it goes.
    if (!written.done()) {
        (void)runs->removeFolder(name);
        return written;
    }
    // Set last, so that a run present means its folder and facts were written.
    run = std::move(made.value);
    return {};
}

FileResult<> RunJournal::failed(const FileResult<> &failure) const
{
    if (failure.done())
        return failure;
    FileResult<> named = failure;
    named.error.reason =
        JobText::tr("%1 (undo journal in %2)").arg(failure.error.reason, run ? run->path() : settings.folder);
    return named;
}

FileResult<> JournalCanBeKept(const JournalSettings &settings)
{
    StateFolder folder;
    if (const FileResult<> opened = folder.open(settings.folder, true); !opened.done())
        return opened;
    return folder.writable();
}

// Goes from the last name back, so it needs the names in order from oldest to newest. With
// keepRuns 3, kept reaches 2 and 3 for the two newest runs, which stay; the third makes it 4 and
// is removed with all older ones.
void PruneJournal(const StateFolder &runs, const JournalSettings &settings)
{
    const FileResult<QStringList> names = runs.names(true);
    int kept = 1; // the run about to begin
    qint64 bytes = 0;
    bool full = false;
    for (auto it = names.value.rbegin(); it != names.value.rend(); ++it) {
        // A folder whose name gives no id is neither counted nor removed.
        if (JournalNames::idOf(*it).isEmpty())
            continue;
        if (!full) {
            const FileResult<StateFolder> run = runs.folder(*it, false);
            bytes += run.done() ? run.value.diskBytes() : 0;
            // The run that crosses a limit is itself removed: with keepBytes 100 and runs of 60
            // and 50 bytes, newest first, only the 60 stays.
            full = ++kept > settings.keepRuns || bytes > settings.keepBytes;
        }
        // A run that cannot be removed now is tried again at the next.
        if (full)
            (void)runs.removeFolder(*it);
    }
}
