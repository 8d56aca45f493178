#include "job/ReplaceRun.h"

#include "job/FileScan.h"
#include "job/JobText.h"

#include <QCryptographicHash>
#include <new>
#include <numeric>

namespace {

// Changed files above this size are read only in their turn, so that no more than one is held at a time.
constexpr qint64 largeFile = 4 << 20;

// A changed file up to this size has its journal copy made by the worker that read it; a larger one
// is read again in its turn, so that the copies waiting for their turn stay small.
constexpr qint64 copiedAhead = 1 << 20;

// Each thread keeps its read buffer from file to file up to this size, as fresh memory for every
// file costs more in page faults than reading the file. A larger one goes with its file, so that the
// buffers of two threads and a file's new content stay within twice the largest file and this much.
constexpr qsizetype keptBuffer = qsizetype(64) << 20;

// A batch of staged files is committed when it is this large; its files share one flush to disk,
// the fewer the cheaper. Each holds three descriptors until then, which must leave enough for
// everything else (the standard streams, the files being read ahead, ...): with the usual limit of
// 1,024 descriptors a batch holds 330 files.
constexpr int batchFiles = 1024;
constexpr qint64 batchBytes = qint64(256) << 20;
constexpr int descriptorsPerFile = 3;
constexpr int descriptorsForTheRest = 32;

// Times a file may be found changed between reading and replacing before the run gives up on it.
constexpr int maxAttempts = 3;

QString outOfMemory()
{
    return JobText::tr("Not enough memory");
}

QString keptChanging()
{
    return JobText::tr("It kept changing while it was being replaced");
}

QString gone()
{
    return JobText::tr("was gone when its turn came");
}

QString heldByAnother()
{
    return JobText::tr("is held by another program (open for writing, or locked)");
}

QString notText()
{
    return JobText::tr("is not text (it holds NUL bytes and is neither UTF-8 nor UTF-16)");
}

QString changedSincePreview()
{
    return JobText::tr("changed since it was previewed, so it was not written");
}

QString foreignLink()
{
    return JobText::tr("is reached through a link whose owner is neither you nor the file's owner");
}

using Operation = FileFailure::Operation;

} // namespace

// Go on when the file service is done; otherwise stop, on failing, for the file at path: a file
// that may not be replaced cannot be created, one that changed kept changing.
template <typename Value>
ReplaceRun::Step ReplaceRun::stopOn(const FileResult<Value> &done, Operation failing, const QString &path)
{
    switch (done.status) {
    case FileStatus::Done:
        return {};
    case FileStatus::Changed: // and the check's own failure, if that was why
        return {
            Step::Stop,
            {{Operation::Replace, path, done.error.reason.isEmpty() ? keptChanging() : done.error.reason}}};
    case FileStatus::CannotCreate:
        return {Step::Stop, {{Operation::Create, path, done.error.reason}}};
    default:
        return {Step::Stop, {{failing, path, done.error.reason}}};
    }
}

ReplaceRun::ReplaceRun(const QStringList &files, const ReplaceOptions &options,
                       const FileSelection &selection)
    : files(files), options(options), replacer(options.search),
      batchLimit(
          size_t(qBound(1, (openFileLimit() - descriptorsForTheRest) / descriptorsPerFile, batchFiles)))
{
    if (options.journal && !options.dryRun)
        journal.emplace(*options.journal, RunFacts{journalFormat, QDateTime::currentDateTimeUtc(),
                                                   options.search, selection, files.size()});
}

ReplaceResult ReplaceRun::run()
{
    // Not a file is read when none of them could be undone.
    if (journal) {
        if (const FileResult<> kept = JournalCanBeKept(*options.journal); !kept.done()) {
            result.failure = FileFailure{Operation::Journal, options.journal->folder, kept.error.reason};
            result.journalRefused = true;
            return result;
        }
    }
    // A question per file, which a large tree of small files notices, so only a run that shows its
    // progress asks.
    if (options.progress) {
        sizes.reserve(files.size());
        for (const QString &file : files)
            sizes.append(pathStatus(file).size);
        totalBytes = std::accumulate(sizes.begin(), sizes.end(), qint64(0));
    }
    FilePipeline<PreparedFile> pipeline(
        files.size(), [this](qsizetype index) { return prepare(index, {.sizeLimit = largeFile}); });
    Step stop;
    for (qsizetype i = 0; i < files.size() && stop.kind != Step::Stop; ++i) {
        if (stopRequested()) {
            stop = {Step::Stop, {}, true};
            break;
        }
        try {
            stop = handle(i, pipeline.take(i));
        } catch (const std::bad_alloc &) {
            stop = {Step::Stop, {{Operation::Open, files[i], outOfMemory()}}};
        }
        if (stop.kind != Step::Stop && options.progress) {
            bytesBefore += sizes[i];
            showProgress(i + 1, bytesBefore);
        }
    }
    end(stop);
    return result;
}

PreparedFile ReplaceRun::prepare(qsizetype index, const ReadRequest &request) const
{
    PreparedFile file;
    try {
        thread_local QByteArray bytes; // see keptBuffer
        // A file that could not be read gets another attempt.
        for (int attempt = 0; attempt < 2; ++attempt) {
            file = read(index, request, bytes);
            if (file.status != FileStatus::Failed)
                break;
        }
        if (file.change.changed && journal && bytes.size() <= copiedAhead)
            file.copy = RunJournal::copy(bytes, file.change.bytes);
        // A copy: the thread's buffer is never shared with the thread that takes the file.
        if (file.change.changed && options.preview)
            file.original = QByteArray(bytes.constData(), bytes.size());
        if (bytes.capacity() > keptBuffer)
            bytes = QByteArray();
    } catch (const std::bad_alloc &) {
        file = {FileStatus::Failed, {outOfMemory()}, {}, {}, {}, {}};
    }
    return file;
}

PreparedFile ReplaceRun::read(qsizetype index, const ReadRequest &request, QByteArray &bytes) const
{
    PreparedFile file;
    FileReader reader;
    if (const FileResult<> opened = reader.open(files[index]); !opened.done()) {
        file.status = opened.status;
        file.error = opened.error;
        return file;
    }
    // Most files cannot change, and their bytes alone tell so, a piece at a time. A planned or
    // rewritten file is expected to change.
    thread_local QByteArray piece;
    const FileScan scanned = options.plan.isEmpty() && !options.rewrite
                                 ? scanFile(reader, replacer, piece, request.progress)
                                 : FileScan{.mayChange = true};
    file.status = scanned.status;
    file.error = scanned.error;
    if (!scanned.mayChange)
        return file;
    // The others are read whole, once, with the state that replacing them is checked against.
    FileResult<FileContent> content = reader.readAll(std::move(bytes), request);
    bytes = std::move(content.value.bytes);
    file.status = content.status;
    file.error = content.error;
    file.identity = content.value.identity;
    if (file.status == FileStatus::Done)
        file.change = changeOf(index, bytes, scanned.clearBefore);
    return file;
}

ReplaceRun::Step ReplaceRun::handle(qsizetype index, PreparedFile file)
{
    const QString &path = files[index];
    if (file.status == FileStatus::TooLarge || file.status == FileStatus::Busy) {
        // Its turn: read it now, waiting for another program that holds it.
        Wait wait;
        file = prepareInTurn(index);
        while (file.status == FileStatus::Busy) {
            if (const Step step = waitFor(path, wait); step.kind != Step::Go)
                return step;
            file = prepareInTurn(index);
        }
    }
    if (file.status == FileStatus::Missing)
        return leave(path, gone(), true);
    if (file.status == FileStatus::Failed)
        return {Step::Stop, {{Operation::Open, path, file.error.reason}}};
    if (const Step step = refuse(path, file.change); step.kind != Step::Go)
        return step;
    ++result.checked;
    if (!file.change.changed)
        return {};
    if (options.dryRun) {
        if (options.preview) {
            FilePreview shown = FileReplacer::preview(path, file.original, file.change.bytes);
            shown.sha256 = QCryptographicHash::hash(file.original, QCryptographicHash::Sha256);
            shown.count = file.change.count;
            options.preview(shown);
        }
        ++result.changed;
        result.replacements += file.change.count;
        result.changedFiles.append(path);
        return {};
    }

    ReplaceTarget target;
    int attempts = 0;
    Step step = openTarget(path, target, true);
    if (step.kind == Step::Go)
        step = settle(index, target, file, attempts, true);
    if (step.kind == Step::Go)
        step = stage(path, target, file.change);
    if (step.kind == Step::Go)
        step = keep(index, target, file.change, file.copy);
    if (step.kind != Step::Go)
        return step;
    staged.push_back({index, std::move(target), file.identity, file.change.count, attempts});
    stagedBytes += file.change.bytes.size();
    if (!options.sync || staged.size() >= batchLimit || stagedBytes >= batchBytes)
        return flush();
    return {};
}

PreparedFile ReplaceRun::prepareInTurn(qsizetype index)
{
    if (!options.progress)
        return prepare(index, {});
    // A file scanned and then read whole tells its bytes twice; a file that grew since the run began
    // counts as the size it had then.
    return prepare(index, {.progress = [this, index](qint64 read) {
                       const qint64 done = bytesBefore + qMin(read, sizes[index]);
                       if (done > bytesShown)
                           showProgress(index, done);
                   }});
}

void ReplaceRun::showProgress(qsizetype filesDone, qint64 bytesDone)
{
    bytesShown = qMax(bytesShown, bytesDone);
    options.progress({filesDone, files.size(), bytesShown, totalBytes});
}

ReplaceRun::Step ReplaceRun::openTarget(const QString &path, ReplaceTarget &target, bool mayWaitForRun)
{
    Wait wait;
    for (;;) {
        const FileResult<> opened = target.open(path);
        switch (opened.status) {
        case FileStatus::Missing:
            return leave(path, gone(), true);
        case FileStatus::ForeignLink:
            return leave(path, foreignLink());
        case FileStatus::Busy:
            // Another run may be replacing it, and may be waiting for the files of the batch this
            // run is committing.
            if (!mayWaitForRun)
                return {Step::Stop, {{Operation::Replace, path, keptChanging()}}};
            break;
        case FileStatus::InUse:
            break;
        default:
            return stopOn(opened, Operation::Create, path);
        }
        if (const Step step = waitFor(path, wait); step.kind != Step::Go)
            return step;
    }
}

ReplaceRun::Step ReplaceRun::settle(qsizetype index, ReplaceTarget &target, PreparedFile &file, int &attempts,
                                    bool mayWaitForRun)
{
    const QString &path = files[index];
    for (;;) {
        if (options.beforeReplace)
            options.beforeReplace(path);
        const FileResult<> checked = target.matches(file.identity);
        if (checked.done())
            return {};
        if (++attempts > maxAttempts)
            return stopOn(checked, Operation::Replace, path);
        if (const Step step = reread(index, target, file, mayWaitForRun); step.kind != Step::Go)
            return step;
    }
}

ReplaceRun::Step ReplaceRun::reread(qsizetype index, ReplaceTarget &target, PreparedFile &file,
                                    bool mayWaitForRun)
{
    const QString &path = files[index];
    // It changed since it was read (edited, or another file now has its name), or could not be
    // checked: read it again, locked, from whatever its path leads to now.
    target = {};
    if (const Step step = openTarget(path, target, mayWaitForRun); step.kind != Step::Go)
        return step;
    const FileResult<FileContent> read = target.read();
    if (!read.done())
        return stopOn(read, Operation::Open, path);
    file.identity = read.value.identity;
    file.change = changeOf(index, read.value.bytes);
    file.copy.reset(); // made of what was read before
    if (const Step step = refuse(path, file.change); step.kind != Step::Go)
        return step;
    if (!file.change.changed)
        return {Step::Leave};
    return {};
}

ReplaceRun::Step ReplaceRun::stage(const QString &path, ReplaceTarget &target, const FileChange &change)
{
    return stopOn(target.stage(change.bytes), Operation::Write, path);
}

ReplaceRun::Step ReplaceRun::keep(qsizetype index, const ReplaceTarget &target, const FileChange &change,
                                  const std::optional<JournalCopy> &made)
{
    if (!journal)
        return {};
    const FileResult<> kept = journal->keep(index, files[index], target, change.bytes, change.count, made);
    if (kept.done())
        return {};
    return {Step::Stop, {{Operation::Journal, files[index], kept.error.reason}}};
}

ReplaceRun::Step ReplaceRun::commit(Staged &file)
{
    const QString &path = files[file.index];
    const auto beforeSwap = [&] {
        if (options.beforeSwap)
            options.beforeSwap(path);
    };
    for (;;) {
        if (journal)
            journal->swapping();
        const FileResult<> committed = file.target.commit(beforeSwap);
        if (committed.status != FileStatus::Changed && committed.status != FileStatus::InUse)
            return stopOn(committed, Operation::Write, path);
        // Changed or opened for writing while it waited in the batch, or could not be checked:
        // read, replace, stage and flush it again, on its own.
        if (++file.attempts > maxAttempts)
            return committed.status == FileStatus::InUse ? leave(path, heldByAnother())
                                                         : stopOn(committed, Operation::Replace, path);
        PreparedFile again;
        Step step = reread(file.index, file.target, again, false);
        if (step.kind == Step::Go)
            step = settle(file.index, file.target, again, file.attempts, false);
        if (step.kind == Step::Go)
            step = stage(path, file.target, again.change);
        if (step.kind == Step::Go)
            step = keep(file.index, file.target, again.change);
        if (step.kind == Step::Go && options.sync) {
            FileSystemSync disk;
            disk.add(file.target, path);
            if (journal)
                journal->addTo(disk);
            step = synced(disk);
        }
        if (step.kind != Step::Go)
            return step;
        file.identity = again.identity;
        file.count = again.change.count;
    }
}

// One look more at a file another program holds. Files staged meanwhile are committed first:
// another run may be waiting for them.
ReplaceRun::Step ReplaceRun::waitFor(const QString &path, Wait &wait)
{
    if (!staged.empty())
        return flush();
    if (stopRequested())
        return {Step::Stop, {}, true};
    const qint64 now = options.inUse.clock();
    if (wait.since < 0)
        wait.since = now;
    const qint64 waited = now - wait.since;
    if (waited >= options.inUse.limitMs)
        return leave(path, heldByAnother());
    if (!wait.announced && waited >= InUseWait::announceAfterMs) {
        wait.announced = true;
        if (options.waiting)
            options.waiting(path);
    }
    options.inUse.pause(InUseWait::pollMs);
    return {};
}

ReplaceRun::Step ReplaceRun::leave(const QString &path, const QString &why, bool missing)
{
    result.skipped.append({path, why, missing});
    return {Step::Leave};
}

ReplaceRun::Step ReplaceRun::refuse(const QString &path, const FileChange &change)
{
    if (!change.loss.isEmpty())
        return {Step::Stop, {{Operation::Decode, path, change.loss}}};
    if (!change.unkept.isEmpty())
        return {Step::Stop, {{Operation::KeepForm, path, change.unkept}}};
    if (!change.unsearched.isEmpty())
        return {Step::Stop, {{Operation::Search, path, change.unsearched}}};
    if (change.binary)
        return leave(path, notText());
    if (change.stale) {
        result.stale.append(path);
        return leave(path, changedSincePreview());
    }
    return {};
}

FileChange ReplaceRun::changeOf(qsizetype index, const QByteArray &bytes, qint64 clearBefore) const
{
    if (options.rewrite)
        return options.rewrite(index, bytes);
    if (options.plan.isEmpty())
        return replacer.apply(bytes, {}, clearBefore);
    const PlannedFile &planned = options.plan[index];
    if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != planned.sha256)
        return {.stale = true};
    return replacer.apply(bytes, planned.leftOut);
}

ReplaceRun::Step ReplaceRun::flush()
{
    std::vector<Staged> batch = std::exchange(staged, {});
    stagedBytes = 0;
    // The new contents on disk before any takes its place, in one pass for the whole batch.
    Step stop;
    if (options.sync) {
        FileSystemSync disk;
        for (const Staged &file : batch)
            disk.add(file.target, files[file.index]);
        if (journal)
            journal->addTo(disk);
        stop = synced(disk);
    }
    for (size_t i = 0; i < batch.size() && stop.kind != Step::Stop; ++i) {
        const Step step = commit(batch[i]);
        if (step.kind == Step::Stop)
            stop = step;
        if (step.kind != Step::Go)
            continue;
        ++result.changed;
        result.replacements += batch[i].count;
        result.changedFiles.append(files[batch[i].index]);
        if (options.sync)
            written.add(batch[i].target, files[batch[i].index]);
    }
    return stop;
}

ReplaceRun::Step ReplaceRun::synced(FileSystemSync &disk)
{
    const FileResult<QString> flushed = disk.sync();
    return stopOn(flushed, Operation::Write, flushed.value);
}

// The files staged before the stop are committed, and whatever was written, also before a
// failure, goes to disk before the run returns. The failure of the earliest file in list order
// is the run's; a flush that failed comes before all, as it may concern any file written.
void ReplaceRun::end(const Step &stop)
{
    Step last = flush();
    if (journal) {
        journal->finish({result.changed, result.replacements});
        if (options.sync)
            journal->addTo(written);
        result.journal = journal->id();
    }
    const Step flushed = synced(written);
    if (flushed.kind == Step::Stop)
        last = flushed;
    else if (last.kind != Step::Stop)
        last = stop;
    result.failure = last.failure;
    result.interrupted = last.interrupted;
}

bool ReplaceRun::stopRequested() const
{
    return options.stopRequested && options.stopRequested();
}
