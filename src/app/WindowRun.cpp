#include "app/WindowRun.h"

WindowRun::WindowRun(QObject *parent) : QObject(parent) {}

WindowRun::~WindowRun()
{
    if (!FThread)
        return;
    Stop();
    FThread->wait();
}

void WindowRun::Start(ReplaceJob &job, Request request)
{
    Q_ASSERT(!FThread);
    FStopRequested = false;
    FThread.reset(QThread::create([this, &job, request = std::move(request)]() mutable {
        Outcome outcome = Work(job, std::move(request));
        // The window's thread takes the outcome once the thread has ended, so that a new run may
        // start from the Finished handler.
        QMetaObject::invokeMethod(
            this,
            [this, outcome = std::move(outcome)] {
                FThread->wait();
                FThread.reset();
                emit Finished(outcome);
            },
            Qt::QueuedConnection);
    }));
    FThread->setObjectName(QStringLiteral("replacement run"));
    FThread->start();
}

WindowRun::Outcome WindowRun::Work(ReplaceJob &job, Request request)
{
    Post(0, 0, {});
    Outcome outcome;
    outcome.gaps = job.ExtractFilesList(request.maskText, request.files, request.folders);
    const QStringList &files = job.FilesList();
    outcome.listed = files.size();
    Post(0, files.size(), files.value(0));

    ProgressThrottle throttle(request.clock, ProgressThrottle::intervalMs);
    request.options.progress = [&](qsizetype done, qsizetype total) {
        if (throttle.due())
            Post(done, total, files.value(done));
    };
    request.options.stopRequested = [this] { return FStopRequested.load(); };
    outcome.result = job.StartReplaceFiles(request.options);
    return outcome;
}

void WindowRun::Post(qsizetype done, qsizetype total, const QString &file)
{
    QMetaObject::invokeMethod(
        this, [this, done, total, file] { emit Progress(done, total, file); }, Qt::QueuedConnection);
}
