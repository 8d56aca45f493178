/*
 * Runs one long task at a time on a thread of its own and brings the result back to this object's
 * thread as a signal. Start, Gather and Undo each wrap their work in a function that returns a
 * second one, the delivery; Launch runs the first on the new thread and queues the second. The
 * threads share FStopRequested: Launch clears it, Stop sets it, and the callbacks given to a run
 * or an undo read it.
 */
#include "app/WindowRun.h"

WindowRun::WindowRun(QObject *parent) : QObject(parent) {}

WindowRun::~WindowRun()
{
    if (!FThread)
        return;
    Stop();
    // The thread's work uses this object, so it has to end first. A delivery queued meanwhile is
    // dropped with the object.
    FThread->wait();
}

void WindowRun::Start(ReplaceJob &job, Request request)
{
    Launch([this, &job, request = std::move(request)]() mutable -> std::function<void()> {
        Outcome outcome = Work(job, std::move(request));
        return [this, outcome = std::move(outcome)] { emit Finished(outcome); };
    });
}

void WindowRun::Gather(QStringList folders, QStringList picked, FileSelection selection)
{
    Launch([this, folders = std::move(folders), picked = std::move(picked),
            selection = std::move(selection)]() mutable -> std::function<void()> {
        QList<SkippedPath> unlisted = ReplaceJob::AppendFolders(folders, picked, true, selection);
        return [this, folders = std::move(folders), unlisted = std::move(unlisted)] {
            emit Gathered(folders, unlisted);
        };
    });
}

void WindowRun::Undo(JournalSettings journal, UndoRequest request)
{
    request.stopRequested = [this] { return FStopRequested.load(); };
    request.waiting = TellWaiting();
    Launch([this, journal = std::move(journal), request = std::move(request)]() -> std::function<void()> {
        UndoResult result = UndoRun(journal, request);
        return [this, result = std::move(result)] { emit Undone(result); };
    });
}

bool WindowRun::StopToClose()
{
    if (!Running())
        return false;
    FCloseAsked = true;
    Stop();
    return true;
}

void WindowRun::Launch(std::function<std::function<void()>()> work)
{
    Q_ASSERT(!FThread);
    FStopRequested = false;
    FThread.reset(QThread::create([this, work = std::move(work)] {
        // The window's thread takes the result once the thread has ended, so that new work may
        // start from the handler.
        QMetaObject::invokeMethod(
            this,
            [this, deliver = work()] {
                // The delivery is queued from inside the thread's function, which may still be
                // returning; wait lets it end before its QThread is deleted. The reset comes
                // before deliver, or a handler that starts new work would meet the assertion in
                // Launch.
                FThread->wait();
                FThread.reset();
                deliver();
            },
            Qt::QueuedConnection);
    }));
    FThread->setObjectName(QStringLiteral("window's work"));
    FThread->start();
}

WindowRun::Outcome WindowRun::Work(ReplaceJob &job, Request request)
{
    Post({}, {});
    Outcome outcome;
    if (!request.plan)
        outcome.gaps =
            job.ExtractFilesList(request.maskText, request.files, request.folders, request.selection);
    const QStringList files = request.plan ? request.plan->paths() : job.FilesList();
    Post({.files = files.size()}, files.value(0));

    ProgressThrottle throttle(request.clock, ProgressThrottle::intervalMs);
    request.options.progress = [&](const RunProgress &progress) {
        // filesDone is also the index of the next file; past the last one, value gives an empty
        // name.
        if (throttle.due())
            Post(progress, files.value(progress.filesDone));
    };
    request.options.stopRequested = [this] { return FStopRequested.load(); };
    request.options.waiting = TellWaiting();
    outcome.result =
        request.plan ? job.ApplyPlan(*request.plan, request.options) : job.StartReplaceFiles(request.options);
    // What the run itself left out is told like what the listing left out.
    outcome.gaps.files += outcome.result.skipped;
    return outcome;
}

std::function<void(const QString &file)> WindowRun::TellWaiting()
{
    return [this](const QString &file) {
        QMetaObject::invokeMethod(
            this, [this, file] { emit Waiting(file); }, Qt::QueuedConnection);
    };
}

void WindowRun::Post(const RunProgress &progress, const QString &file)
{
    QMetaObject::invokeMethod(
        this, [this, progress, file] { emit Progress(progress, file); }, Qt::QueuedConnection);
}
