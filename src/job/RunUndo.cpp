#include "job/RunUndo.h"

#include "job/JobText.h"
#include "job/ReplaceRun.h"
#include "platform/system/Compression.h"
#include "platform/system/FileReplace.h"
#include "platform/system/StateFolder.h"

#include <QCryptographicHash>
#include <QSet>
#include <algorithm>

namespace {

using Operation = FileFailure::Operation;

struct Entry
{
    QString name;
    JournalEntry entry;
};

struct Entries
{
    QList<Entry> found;
    QList<FileFailure> damaged; // entries that cannot be read, or are no entry
};

QString damagedEntry()
{
    return JobText::tr("Its entry in the undo journal is damaged, so its file cannot be restored");
}

QString missingEntry()
{
    return JobText::tr("Its entry in the undo journal is missing, so its file cannot be restored");
}

// The entries of a run, in the order of the run's list; Failed when its folder cannot be listed.
// In a run cut off, the last entry may have been cut short by the crash before its file was
// replaced: that one is no entry. Any other that cannot be read or is incomplete is damaged.
FileResult<Entries> entries(const StateFolder &run, bool cutOff)
{
    Entries entries;
    const FileResult<StateFolder::Listing> listed = run.list();
    if (!listed.done())
        return {listed.status, {}, listed.error};
    const QStringList &files = listed.value.files, &folders = listed.value.folders;
    const auto named = [&](const QString &name) { return run.path() + u'/' + name; };
    for (const QString &name : folders) {
        if (name.endsWith(JournalNames::entrySuffix))
            entries.damaged.append({Operation::Restore, named(name), damagedEntry()});
    }
    QSet<QString> present(files.begin(), files.end());
    present.unite(QSet<QString>(folders.begin(), folders.end()));
    QStringList entryNames;
    for (const QString &name : files) {
        if (name.endsWith(JournalNames::entrySuffix))
            entryNames.append(name);
        // A finished run removes an original whose entry it could not write; one left without is
        // of a file whose entry was lost.
        else if (!cutOff && name.endsWith(JournalNames::originalSuffix)) {
            const QString entry = JournalNames::entryOf(name);
            if (!present.contains(entry))
                entries.damaged.append({Operation::Restore, named(entry), missingEntry()});
        }
    }
    for (const QString &name : std::as_const(entryNames)) {
        const FileResult<QByteArray> bytes = run.read(name);
        if (!bytes.done()) {
            entries.damaged.append({Operation::Restore, named(name), bytes.error.reason});
            continue;
        }
        if (const std::optional<JournalEntry> entry = JournalEntry::decode(bytes.value))
            entries.found.append({name, *entry});
        else if (!cutOff || name != entryNames.last())
            entries.damaged.append({Operation::Restore, named(name), damagedEntry()});
    }
    return {FileStatus::Done, entries};
}

JournalRun describe(const StateFolder &run, const QString &name)
{
    JournalRun described{JournalNames::idOf(name), {}, {}};
    described.folder = name;
    const FileResult<QByteArray> record = run.read(JournalNames::facts);
    const std::optional<RunFacts> facts = RunFacts::decode(record.value);
    if (!facts) {
        described.damage =
            record.done() ? JobText::tr("Its record of the run is damaged") : record.error.reason;
        return described;
    }
    if (facts->format != journalFormat) {
        described.damage = JobText::tr("It was kept in journal format %1, which this version of Quorvel "
                                       "cannot read (it reads format %2)")
                               .arg(facts->format)
                               .arg(journalFormat);
        return described;
    }
    described.facts = *facts;
    // A mark that cannot be read leaves unknown whether the run was undone: as damaged, it is
    // neither taken nor passed over for an older run.
    const FileResult<QByteArray> mark = run.read(JournalNames::undone);
    const FileResult<QByteArray> unsettled = run.read(JournalNames::unsettled);
    for (const FileResult<QByteArray> *read : {&mark, &unsettled}) {
        if (!read->done() && read->status != FileStatus::Missing) {
            described.damage = read->error.reason;
            return described;
        }
    }
    if (mark.done()) {
        described.undone = true;
        described.leftByRule = UndoMark::decode(mark.value).left;
    } else if (unsettled.done()) {
        described.toRestore = UndoMark::decode(unsettled.value).left;
    }
    if (const std::optional<RunOutcome> outcome = RunOutcome::decode(run.read(JournalNames::outcome).value)) {
        described.outcome = *outcome;
        return described;
    }
    described.cutOff = true;
    for (const Entry &kept : entries(run, true).value.found) {
        ++described.outcome.changed;
        described.outcome.replacements += kept.entry.replacements;
    }
    return described;
}

// The original content kept for entry, checked whole.
std::optional<QByteArray> original(const StateFolder &run, const Entry &kept)
{
    const FileResult<QByteArray> compressed = run.read(JournalNames::originalOf(kept.name));
    Inflater inflater;
    QByteArray bytes;
    if (!compressed.done() || !inflater.push(compressed.value, bytes) || !inflater.complete() ||
        bytes.size() != kept.entry.original.identity.size)
        return {};
    return bytes;
}

// What the undo found of a file when it read it; the latest reading counts.
enum class Found
{
    Unread,
    AsWritten,
    Original,
    Changed, // since the run
    Damaged, // its original in the journal cannot be read, or is not whole
};

// An undo is a run that rewrites each file to its original: through the same locks, identity
// checks, waits, flushes and retries as any run.
class Undo
{
public:
    Undo(const StateFolder &run, const QList<Entry> &kept, const UndoRequest &request, UndoResult &result)
        : run(run), kept(kept), request(request), result(result), found(size_t(kept.size()), Found::Unread)
    {
    }

    void restore()
    {
        QStringList files;
        for (const Entry &entry : kept)
            files.append(entry.entry.path);
        const ReplaceResult done =
            ReplaceRun(files, {.sync = request.sync,
                               .rewrite = [this](qsizetype index,
                                                 const QByteArray &bytes) { return rewrite(index, bytes); },
                               .stopRequested = request.stopRequested,
                               .inUse = request.inUse,
                               .waiting = request.waiting})
                .run();
        result.restored = done.changedFiles;
        result.failure = done.failure;
        result.interrupted = done.interrupted;
        for (const SkippedPath &skipped : done.skipped) {
            if (skipped.missing)
                result.gone.append(skipped.path);
            else if (!done.stale.contains(skipped.path))
                result.held.append(skipped);
        }
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const QString &path = files[i];
            switch (found[size_t(i)]) {
            case Found::Original:
                result.original.append(path);
                break;
            case Found::Changed:
                result.changed.append(path);
                break;
            case Found::Damaged:
                result.failed.append({Operation::Restore, path, damaged()});
                break;
            default:
                break;
            }
        }
    }

    // The run's mark once the restored files are on disk: undone when every one of its files
    // (total, the entries damaged among them) is settled, else the number still to restore.
    void finish(qsizetype total)
    {
        const bool settled = result.settled();
        const qsizetype leftByRule = request.force ? 0 : result.changed.size();
        const qsizetype left = settled ? leftByRule
                                       : total - result.restored.size() - result.original.size() -
                                             result.gone.size() - leftByRule;
        FileResult<StateFolder::Writer> mark =
            run.create(settled ? JournalNames::undone : JournalNames::unsettled);
        FileResult<> marked = {mark.status, {}, mark.error};
        if (mark.done())
            marked = mark.value.append(UndoMark{left}.encode());
        if (!marked.done() && !result.failure)
            result.failure = FileFailure{Operation::Journal, run.path(), marked.error.reason};
        result.run.undone = settled && marked.done();
        if (result.run.undone) {
            result.run.leftByRule = left;
            (void)run.remove(JournalNames::unsettled);
        } else {
            result.run.toRestore = left;
        }
        if (!request.sync)
            return;
        FileSystemSync journal;
        journal.addFolder(run.path());
        if (const FileResult<QString> flushed = journal.sync(); !flushed.done() && !result.failure)
            result.failure = FileFailure{Operation::Write, flushed.value, flushed.error.reason};
    }

private:
    static QString damaged() { return JobText::tr("Its copy in the undo journal is damaged"); }

    // What the file at index becomes: its original, when it holds what the run wrote (or, with
    // force, anything else); else it is left as it is. On a worker thread; each index is the
    // business of one thread at a time.
    FileChange rewrite(qsizetype index, const QByteArray &bytes)
    {
        const JournalEntry &entry = kept[index].entry;
        Found &verdict = found[size_t(index)];
        const bool asWritten =
            bytes.size() == entry.writtenSize &&
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) == entry.writtenSha256;
        std::optional<QByteArray> before = original(run, kept[index]);
        if (!before) {
            verdict = Found::Damaged;
            return {};
        }
        if (!asWritten && *before == bytes) {
            verdict = Found::Original;
            return {};
        }
        verdict = asWritten ? Found::AsWritten : Found::Changed;
        if (!asWritten && !request.force)
            return {.stale = true};
        return {.changed = true, .count = entry.replacements, .bytes = std::move(*before)};
    }

    const StateFolder &run;
    const QList<Entry> &kept;
    const UndoRequest &request;
    UndoResult &result;
    std::vector<Found> found; // of each of kept
};

} // namespace

FileResult<QList<JournalRun>> JournalRuns(const JournalSettings &settings)
{
    StateFolder runs;
    if (const FileResult<> opened = runs.open(settings.folder, false); !opened.done())
        return {opened.status == FileStatus::Missing ? FileStatus::Done : opened.status, {}, opened.error};
    const FileResult<QStringList> names = runs.names(true);
    if (!names.done())
        return {names.status, {}, names.error};
    QList<JournalRun> found;
    for (const QString &name : names.value) {
        if (JournalNames::idOf(name).isEmpty())
            continue;
        const FileResult<StateFolder> run = runs.folder(name, false);
        if (run.done())
            found.append(describe(run.value, name));
        else
            found.append({.id = JournalNames::idOf(name), .damage = run.error.reason, .folder = name});
    }
    return {FileStatus::Done, found};
}

UndoResult UndoRun(const JournalSettings &settings, const UndoRequest &request)
{
    UndoResult result;
    const FileResult<QList<JournalRun>> runs = JournalRuns(settings);
    if (!runs.done())
        return {.failure = FileFailure{Operation::OpenFolder, settings.folder, runs.error.reason}};
    const QList<JournalRun> &all = runs.value;
    const auto chosen =
        request.run.isEmpty()
            ? std::find_if(all.rbegin(), all.rend(), [](const JournalRun &run) { return !run.undone; })
            : std::find_if(all.rbegin(), all.rend(),
                           [&](const JournalRun &run) { return run.id == request.run; });
    if (chosen == all.rend())
        return {.outcome =
                    request.run.isEmpty() ? UndoResult::Outcome::NoRun : UndoResult::Outcome::UnknownRun};
    result.run = *chosen;
    // A run partly undone is taken again only when asked for by its id (--force restores what was
    // left by rule).
    if (chosen->undone && (request.run.isEmpty() || chosen->leftByRule == 0)) {
        result.outcome = UndoResult::Outcome::AlreadyUndone;
        return result;
    }
    StateFolder folder;
    FileResult<StateFolder> run = {FileStatus::Failed};
    if (const FileResult<> opened = folder.open(settings.folder, false); opened.done())
        run = folder.folder(chosen->folder, false);
    else
        run.error = opened.error;
    if (!run.done())
        return {.failure = FileFailure{Operation::OpenFolder, settings.folder, run.error.reason}};
    // Its own facts unreadable, nothing of it is trusted: refused before any file is touched.
    if (!chosen->damage.isEmpty())
        return {.run = *chosen,
                .failure = FileFailure{Operation::OpenFolder, run.value.path(), chosen->damage}};
    const FileResult<Entries> kept = entries(run.value, chosen->cutOff);
    if (!kept.done())
        return {.run = *chosen,
                .failure = FileFailure{Operation::OpenFolder, run.value.path(), kept.error.reason}};
    Undo undo(run.value, kept.value.found, request, result);
    undo.restore();
    result.failed = kept.value.damaged + result.failed;
    undo.finish(kept.value.found.size() + kept.value.damaged.size());
    return result;
}
