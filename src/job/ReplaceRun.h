#pragma once

#include "job/FileFailure.h"
#include "job/FilePipeline.h"
#include "job/ReplaceOptions.h"
#include "job/RunJournal.h"
#include "platform/system/FileReplace.h"

#include <optional>
#include <vector>

// One StartReplaceFiles: files are read and replaced ahead of their turn and written strictly in
// list order. A changed file is locked against other runs, checked against the state it was read
// in (and read and replaced again when it changed), and staged: its new content written completely
// beside it. Staged files are committed in batches whose new contents share one flush to disk,
// each checked once more right before its new content takes its place; what was committed is
// flushed once more before the run returns. The run never holds one file while waiting for another,
// so two runs over the same files wait for each other but never deadlock. A file that another
// program holds is waited for a bounded time, and the wait ends when a stop is asked. With a journal,
// each staged file's original is kept there before the flush that precedes its commit.
class ReplaceRun
{
public:
    // selection: how files were taken, for the journal's record of the run.
    ReplaceRun(const QStringList &files, const ReplaceOptions &options, const FileSelection &selection = {});

    ReplaceResult run();

private:
    // How a step for one file ended: go on with it, leave it (gone, held, or nothing to change any
    // more), or stop the run, on a failure or on a stop request.
    struct Step
    {
        enum Kind
        {
            Go,
            Leave,
            Stop
        };
        Kind kind = Go;
        std::optional<FileFailure> failure = {};
        bool interrupted = false;
    };

    struct Staged
    {
        qsizetype index;
        ReplaceTarget target;
        FileIdentity identity; // the state its new content was made from
        qsizetype count;       // occurrences replaced
        int attempts;          // times the file was found changed (or could not be checked)
    };

    // A wait for one file that another program holds.
    struct Wait
    {
        qint64 since = -1;
        bool announced = false;
    };

    PreparedFile prepare(qsizetype index, const ReadRequest &request) const;
    // One attempt of prepare, reading into bytes.
    PreparedFile read(qsizetype index, const ReadRequest &request, QByteArray &bytes) const;
    // What the file at index becomes from bytes: as the plan says, when the run applies one.
    FileChange changeOf(qsizetype index, const QByteArray &bytes, qint64 clearBefore = 0) const;
    Step handle(qsizetype index, PreparedFile file);
    // Reads the file at index in its turn, on the run's thread, telling how far the reading got.
    PreparedFile prepareInTurn(qsizetype index);
    // Tells options.progress; bytesDone never goes back.
    void showProgress(qsizetype filesDone, qint64 bytesDone);
    Step openTarget(const QString &path, ReplaceTarget &target, bool mayWaitForRun);
    Step settle(qsizetype index, ReplaceTarget &target, PreparedFile &file, int &attempts,
                bool mayWaitForRun);
    Step reread(qsizetype index, ReplaceTarget &target, PreparedFile &file, bool mayWaitForRun);
    Step stage(const QString &path, ReplaceTarget &target, const FileChange &change);
    // Keeps the original of the file at index in the journal, if there is one.
    Step keep(qsizetype index, const ReplaceTarget &target, const FileChange &change,
              const std::optional<JournalCopy> &made = {});
    Step commit(Staged &file);
    Step waitFor(const QString &path, Wait &wait);
    Step leave(const QString &path, const QString &why, bool missing = false);
    // Stops on a change that cannot be written, leaves a binary file or one changed since its
    // preview out; else goes on.
    Step refuse(const QString &path, const FileChange &change);
    Step flush();
    Step synced(FileSystemSync &disk);
    void end(const Step &stop);
    bool stopRequested() const;
    template <typename Value>
    static Step stopOn(const FileResult<Value> &done, FileFailure::Operation failing, const QString &path);

    const QStringList &files;
    const ReplaceOptions &options;
    const FileReplacer replacer;
    const size_t batchLimit; // files
    std::vector<Staged> staged;
    qint64 stagedBytes = 0;
    FileSystemSync written; // the file systems of the files committed
    std::optional<RunJournal> journal;
    ReplaceResult result;
    // Of each of files as the run began, when it shows its progress; they pace it.
    QList<qint64> sizes;
    qint64 totalBytes = 0;
    qint64 bytesBefore = 0; // the sizes of the files before the one in its turn
    qint64 bytesShown = 0;
};
