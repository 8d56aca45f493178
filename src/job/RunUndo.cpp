#include "job/RunUndo.h"

#include "job/JobText.h"
#include "platform/system/Compression.h"
#include "platform/system/FileReplace.h"
#include "platform/system/StateFolder.h"

#include <QCryptographicHash>
#include <algorithm>

namespace {

using Operation = FileFailure::Operation;

struct Entry
{
    QString name;
    JournalEntry entry;
};

// The complete entries of a run, in the order of the run's list.
QList<Entry> entries(const StateFolder &run)
{
    QList<Entry> found;
    for (const QString &name : run.names(false).value) {
        if (!name.endsWith(JournalNames::entrySuffix))
            continue;
        if (const std::optional<JournalEntry> entry = JournalEntry::decode(run.read(name).value))
            found.append({name, *entry});
    }
    return found;
}

std::optional<JournalRun> describe(const StateFolder &run, const QString &name)
{
    const std::optional<RunFacts> facts = RunFacts::decode(run.read(JournalNames::facts).value);
    if (!facts)
        return {};
    JournalRun described{JournalNames::idOf(name), *facts, {}, false, run.contains(JournalNames::undone)};
    if (const std::optional<RunOutcome> outcome = RunOutcome::decode(run.read(JournalNames::outcome).value)) {
        described.outcome = *outcome;
        return described;
    }
    described.cutOff = true;
    for (const Entry &kept : entries(run)) {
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

class Undo
{
public:
    Undo(const StateFolder &run, const UndoRequest &request, UndoResult &result)
        : run(run), request(request), result(result)
    {
    }

    // Restores the file of kept when it is to be, or says why not; false when the undo stops.
    bool restore(const Entry &kept)
    {
        const QString &path = kept.entry.path;
        ReplaceTarget target;
        const FileResult<> opened = target.open(path);
        if (opened.status == FileStatus::Missing) {
            result.gone.append(path);
            return true;
        }
        if (opened.status == FileStatus::Busy || opened.status == FileStatus::InUse)
            return stop(Operation::Restore, path, heldByAnother());
        if (!opened.done())
            return stop(Operation::Create, path, opened.error.reason);
        FileResult<FileContent> now = target.read();
        if (!now.done())
            return stop(Operation::Open, path, now.error.reason);
        const bool asWritten =
            now.value.bytes.size() == kept.entry.writtenSize &&
            QCryptographicHash::hash(now.value.bytes, QCryptographicHash::Sha256) == kept.entry.writtenSha256;
        std::optional<QByteArray> bytes;
        if (!asWritten) {
            bytes = original(run, kept);
            if (!bytes)
                return stop(Operation::Restore, path, damaged());
            if (*bytes == now.value.bytes) {
                result.original.append(path);
                return true;
            }
            result.changed.append(path);
            if (!request.force)
                return true;
        }
        now.value.bytes = QByteArray(); // not held beside the original
        if (!bytes)
            bytes = original(run, kept);
        if (!bytes)
            return stop(Operation::Restore, path, damaged());
        if (const FileResult<> staged = target.stage(*bytes); !staged.done())
            return stop(Operation::Write, path, staged.error.reason);
        bytes.reset();
        if (const FileResult<> same = target.matches(now.value.identity); !same.done())
            return stop(Operation::Replace, path, JobText::tr("It changed while it was being restored"));
        if (request.sync) {
            FileSystemSync disk;
            disk.add(target, path);
            if (const FileResult<QString> flushed = disk.sync(); !flushed.done())
                return stop(Operation::Write, flushed.value, flushed.error.reason);
        }
        if (const FileResult<> committed = target.commit(); !committed.done()) {
            const QString reason = committed.error.reason.isEmpty()
                                       ? JobText::tr("It changed while it was being restored")
                                       : committed.error.reason;
            return stop(committed.status == FileStatus::Failed ? Operation::Write : Operation::Replace, path,
                        reason);
        }
        if (request.sync)
            written.add(target, path);
        result.restored.append(path);
        return true;
    }

    // The restored files, and the run's mark, on disk.
    void finish()
    {
        if (!result.failure && (result.changed.isEmpty() || request.force)) {
            FileResult<StateFolder::Writer> mark = run.create(JournalNames::undone);
            FileResult<> marked = {mark.status, {}, mark.error};
            if (mark.done())
                marked = mark.value.append(QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8());
            if (!marked.done())
                stop(Operation::Journal, run.path(), marked.error.reason);
            result.run.undone = marked.done();
        }
        if (!request.sync)
            return;
        written.addFolder(run.path());
        if (const FileResult<QString> flushed = written.sync(); !flushed.done() && !result.failure)
            stop(Operation::Write, flushed.value, flushed.error.reason);
    }

private:
    static QString heldByAnother()
    {
        return JobText::tr("Another program holds it (open for writing, or locked)");
    }

    static QString damaged() { return JobText::tr("Its copy in the undo journal is damaged"); }

    bool stop(Operation operation, const QString &path, const QString &reason)
    {
        result.failure = {operation, path, reason};
        return false;
    }

    const StateFolder &run;
    const UndoRequest &request;
    UndoResult &result;
    FileSystemSync written;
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
        const FileResult<StateFolder> run = runs.folder(name, false);
        if (JournalNames::idOf(name).isEmpty() || !run.done())
            continue;
        if (const std::optional<JournalRun> described = describe(run.value, name))
            found.append(*described);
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
    if (chosen->undone) {
        result.outcome = UndoResult::Outcome::AlreadyUndone;
        return result;
    }
    StateFolder folder;
    FileResult<StateFolder> run = {FileStatus::Failed};
    if (folder.open(settings.folder, false).done())
        run = folder.folder(JournalNames::runFolder(chosen->facts.time, chosen->id), false);
    if (!run.done())
        return {.failure = FileFailure{Operation::OpenFolder, settings.folder, run.error.reason}};
    Undo undo(run.value, request, result);
    for (const Entry &kept : entries(run.value)) {
        if (!undo.restore(kept))
            break;
    }
    undo.finish();
    return result;
}
