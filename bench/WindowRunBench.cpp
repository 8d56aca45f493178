#include "app/AppEnvironment.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstdio>
#include <optional>

namespace {

// A failed run must end the benchmark, not wait for someone to close a message box.
class PrintedErrors final : public ErrorBox
{
public:
    void show(const QString &message) override { std::fprintf(stderr, "%s\n", qPrintable(message)); }
};

// Handles the window's events until done says so; the window's thread waits for them without
// polling.
template <typename Done> void AwaitWindow(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

// A replacement run through the real main window, offscreen, as a person makes one: FOLDER added
// with Recursive Folders ticked (its sub-folders are gathered), the texts typed, Replace clicked,
// until the run's end. Prints how long gathering and the run took and the window's notice; the
// process's own time (start-up and end included) is for whoever starts it to take.
//   window_run_bench FOLDER FIND WITH
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: window_run_bench FOLDER FIND WITH\n");
        return 2;
    }
    AppEnvironment environment;
    TForm1 form(environment.Theme(), std::make_unique<QtFileDialogs>(), std::make_unique<PrintedErrors>());
    form.show();

    QElapsedTimer clock;
    clock.start();
    form.RecursiveBox()->setChecked(true);
    form.AddPaths({QString::fromLocal8Bit(argv[1])});
    AwaitWindow([&] { return !form.Run().Running(); });
    const qint64 gathered = clock.restart();

    std::optional<WindowRun::Outcome> outcome;
    QObject::connect(&form.Run(), &WindowRun::Finished,
                     [&](const WindowRun::Outcome &ended) { outcome = ended; });
    form.CaseSensitiveBox()->setChecked(false);
    form.FindBox()->setText(QString::fromLocal8Bit(argv[2]));
    form.WithBox()->setText(QString::fromLocal8Bit(argv[3]));
    QTest::mouseClick(form.ReplaceButton(), Qt::LeftButton);
    AwaitWindow([&] { return outcome.has_value(); });
    const qint64 ran = clock.elapsed();

    std::printf("folders listed: %d, gathered in %lld ms; the run took %lld ms: %s\n",
                form.FolderList()->count(), qlonglong(gathered), qlonglong(ran),
                qPrintable(form.NoticeLine()->Notice()));
    return outcome->result.failure || outcome->result.interrupted ? 1 : 0;
}
