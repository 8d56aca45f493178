#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ReadStatus readFile(const QString &path, QByteArray &bytes, QString &reason, qint64 sizeLimit)
{
    if (!fileExists(path))
        return ReadStatus::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return ReadStatus::Failed;
    }
    if (sizeLimit >= 0 && file.size() > sizeLimit)
        return ReadStatus::TooLarge;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return ReadStatus::Failed;
    }
    return ReadStatus::Read;
}

WriteResult writeFileSafely(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : path;

    // Renaming a new file over the target needs only a writable folder; ask for the right to write
    // the target itself (read-only attribute, locks), as writing it in place would.
    QFile probe(target);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return {WriteStatus::CannotCreate, probe.errorString()};
    probe.close();

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return {WriteStatus::CannotCreate, file.errorString()};
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        return {WriteStatus::WriteFailed, {}};
    return {};
}
