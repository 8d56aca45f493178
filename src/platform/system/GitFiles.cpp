#include "platform/system/GitFiles.h"

#include "platform/system/TextCodec.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

const QString git = QStringLiteral("git");

} // namespace

GitListing listGitFiles(const QString &folder)
{
    QProcess process;
    // A file-system monitor hook could start a daemon or run the person's own program.
    process.start(git,
                  {QStringLiteral("-C"), folder, QStringLiteral("-c"), QStringLiteral("core.fsmonitor=false"),
                   QStringLiteral("ls-files"), QStringLiteral("-z"), QStringLiteral("--cached"),
                   QStringLiteral("--others"), QStringLiteral("--exclude-standard")});
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (said.isEmpty())
            said = process.errorString();
        // Its first line is the refusal; what follows is advice on git's own settings.
        said = said.section(u'\n', 0, 0);
        if (said.startsWith(QLatin1String("fatal: ")))
            said = said.mid(7);
        return {.paths = {}, .refusal = said};
    }
    GitListing listing;
    const QByteArray names = process.readAllStandardOutput();
    for (qsizetype start = 0, end; (end = names.indexOf('\0', start)) >= 0; start = end + 1) {
        if (end > start)
            listing.paths.append(decodeUtf8Escaped(QByteArrayView(names).sliced(start, end - start)));
    }
    return listing;
}

bool gitInstalled()
{
    return !QStandardPaths::findExecutable(git).isEmpty();
}
