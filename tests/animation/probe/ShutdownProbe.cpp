#include "animation/IntAni.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>
#include <QVariant>
#include <cstdio>

// Starts a 2.5 s run of 100 ms steps and quits on its first delivery, so the program ends while the
// run is still going: by default while the worker pauses between steps, with --while-handing-off
// after the worker has handed its next step to an event loop that no longer runs.
// Prints each delivery; a clean close prints one step, no "done", and exits with 0.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool whileHandingOff = app.arguments().contains("--while-handing-off");
    // There the pauses take no time, and the pause after the first step tells the main thread that
    // the worker is on its way to the next hand-off.
    QSemaphore pastFirstStep;
    if (whileHandingOff)
        WorkerThread::SetPauseObserver([&pastFirstStep](unsigned long ms) {
            if (ms > 0)
                pastFirstStep.release();
        });
    auto *target = new QObject;
    const QPointer<QObject> guard(target);
    auto *ani = new TIntAni(
        true, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 1000,
        [guard](std::int32_t value) {
            std::printf("step %d\n", value);
            std::fflush(stdout);
            if (guard)
                guard->setProperty("value", value);
            QCoreApplication::quit();
        },
        [] { std::printf("done\n"); });
    ani->SetDuration(2500);
    ani->start();
    const int result = app.exec();
    delete target;
    if (whileHandingOff)
        pastFirstStep.acquire();
    WorkerThread::CloseAll();
    return result;
}
