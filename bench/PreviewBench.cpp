#include "app/AppEnvironment.h"
#include "app/MainWindow.h"
#include "app/PreviewWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <sys/resource.h>

// The window's preview of a large run, offscreen: FILES files of OCCURRENCES occurrences each (one
// per line). Prints the time to the first row and to the full preview, the longest the window's
// thread went without answering (a 10 ms timer's lateness), the time to open the last file's
// occurrences, and the peak memory of the process.
//   preview_bench [FILES [OCCURRENCES]]
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int files = argc > 1 ? QString(argv[1]).toInt() : 10000;
    const int occurrences = argc > 2 ? QString(argv[2]).toInt() : 100;

    QTemporaryDir root;
    QByteArray body;
    for (int line = 0; line < occurrences; ++line)
        body += "a line with foo in it, number " + QByteArray::number(line) + "\n";
    for (int i = 0; i < files; ++i) {
        QFile file(root.filePath(QString("f%1.txt").arg(i, 6, 10, QChar('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
            return 1;
    }
    std::printf("%d files x %d occurrences, %lld bytes each\n", files, occurrences, qlonglong(body.size()));

    AppEnvironment environment;
    auto form = std::make_unique<TForm1>(environment.Theme());
    form->FolderList()->addItem(root.path());
    form->FindBox()->setText("foo");
    form->WithBox()->setText("bar");
    form->show();

    // The window's thread answers when a timer fires; its lateness is how long it could not.
    QElapsedTimer clock;
    qint64 lastTick = -1, worstGap = 0, worstAt = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (lastTick >= 0 && now - lastTick > worstGap) {
            worstGap = now - lastTick;
            worstAt = now;
        }
        lastTick = now;
    });

    clock.start();
    ticks.start(10);
    form->Preview();
    const qint64 opening = clock.elapsed();
    auto *preview = form->findChild<PreviewWindow *>();
    qint64 firstRow = -1;
    QObject::connect(&preview->Model(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex &parent) {
        if (!parent.isValid() && firstRow < 0)
            firstRow = clock.elapsed();
    });
    while (preview->Run().Running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 full = clock.elapsed();
    const int rows = preview->Model().rowCount();

    // Opening the last file reads its occurrences on the model's thread.
    const QModelIndex last = preview->Model().index(rows - 1, 0);
    const qint64 openAt = clock.elapsed();
    preview->Changes()->expand(last);
    while (preview->Model().rowCount(last) < occurrences)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 opened = clock.elapsed() - openAt;
    ticks.stop();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("rows %d, first row %lld ms, full %lld ms, last file opened in %lld ms\n", rows,
                qlonglong(firstRow), qlonglong(full), qlonglong(opened));
    std::printf("longest the window went unanswered: %lld ms, ending at %lld ms (a timer every 10 ms)\n",
                qlonglong(worstGap), qlonglong(worstAt));
    std::printf("the preview window opened in %lld ms\n", qlonglong(opening));
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    preview->close();
    form.reset();
    return rows == files ? 0 : 1;
}
