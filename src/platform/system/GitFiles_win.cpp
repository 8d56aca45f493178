/*
 * Runs git to its end through QProcess, which buffers both outputs meanwhile, and lets
 * readGitListing interpret them.
 */
#include "platform/system/GitFiles.h"

#include <QProcess>

GitListing listGitFiles(const QString &folder)
{
    QProcess process;
    process.start(QStringLiteral("git"), QStringList{QStringLiteral("-C"), folder} + gitListArguments());
    process.closeWriteChannel();
    // Waits without a time limit; false as well when git could not be started.
    const bool succeeded = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                           process.exitCode() == 0;
    return readGitListing(succeeded, process.readAllStandardOutput(), process.readAllStandardError(),
                          process.errorString());
}
