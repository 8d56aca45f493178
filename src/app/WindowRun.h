#pragma once

#include "job/ProgressThrottle.h"
#include "job/ReplaceJob.h"
#include "job/RunUndo.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The window's long work, off the window's thread, so that the window keeps painting and answering:
// a replacement run (the job gathers the files and replaces in them), gathering the sub-folders
// of added folders, or taking a run back. One at a time. The job is the window's and is used by nothing else
// while the run lasts.
//
//   run.Start(job, {.maskText = mask, .files = files, .folders = folders, .options = options});
//   connect(&run, &WindowRun::Progress, ...);   // the window's thread, paced
//   connect(&run, &WindowRun::Finished, ...);   // the window's thread, once
//
// Create, start and destroy it on the window's thread.
class WindowRun : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QString maskText = {};
        QStringList files = {};
        QStringList folders = {};
        FileSelection selection = {}; // what to leave out of the folders' files
        // What to replace; its callbacks are called on the run's thread. Progress and
        // stopRequested are the run's own.
        ReplaceOptions options = {};
        // Paces the progress, on the run's thread.
        ProgressThrottle::Clock clock = SteadyMilliseconds;
        // Applying a preview: what to write, in place of maskText, files and folders (see
        // ReplaceJob::ApplyPlan).
        std::optional<ReplacePlan> plan = {};
    };

    struct Outcome
    {
        ReplaceResult result = {};
        FileListGaps gaps = {};
    };

    explicit WindowRun(QObject *parent = nullptr);
    // Asks a run still going to stop and waits for it to end between files; Finished is not sent.
    ~WindowRun() override;

    void Start(ReplaceJob &job, Request request);
    // The window's Add Folders rule with sub-folders (ReplaceJob::AppendFolders), which may walk a
    // large tree: Gathered brings folders with the picked ones and the sub-folders the selection
    // gathers appended, and the folders whose sub-folders could not be listed.
    void Gather(QStringList folders, QStringList picked, FileSelection selection);
    // Takes a run back from the journal (UndoRun); Undone brings the result. Like a run, it tells
    // of a file another program holds (Waiting), and Stop ends it between files.
    void Undo(JournalSettings journal, UndoRequest request);
    // Ends the run between files: the files done stay done, the others are not touched.
    void Stop() { FStopRequested = true; }
    bool Running() const { return FThread != nullptr; }
    // The window that started the work is asked to close: true while work goes on, which is then
    // stopped, and the window is to close once it has ended (CloseAsked); false when nothing runs.
    bool StopToClose();
    bool CloseAsked() const { return FCloseAsked; }
    bool StopRequested() const { return FStopRequested; }

signals:
    // How far the run got (no files yet while it gathers them), and the file it works on ("" while
    // it gathers the files or when done).
    void Progress(const RunProgress &progress, const QString &file);
    // The run waits for file, which another program holds (told after about a second).
    void Waiting(const QString &file);
    void Finished(const WindowRun::Outcome &outcome);
    void Gathered(const QStringList &folders, const QList<SkippedPath> &unlisted);
    void Undone(const UndoResult &result);

private:
    // Runs work on a thread of its own; once that has ended, the window's thread calls what work
    // returned.
    void Launch(std::function<std::function<void()>()> work);
    // Runs on the run's thread.
    Outcome Work(ReplaceJob &job, Request request);
    // Hands the progress to the window's thread.
    void Post(const RunProgress &progress, const QString &file);
    // A run's waiting callback: emits Waiting on the window's thread.
    std::function<void(const QString &file)> TellWaiting();

    std::unique_ptr<QThread> FThread;
    std::atomic_bool FStopRequested = false;
    bool FCloseAsked = false;
};
