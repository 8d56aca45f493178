#include "platform/FileSystem.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool fileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool folderExists(const QString &path)
{
    return QFileInfo(path).isDir();
}

FolderEntries listFolder(const QString &folder)
{
    FolderEntries entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        (it.fileInfo().isDir() ? entries.folders : entries.files).append(it.fileName());
    }
    return entries;
}

QString realPath(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

bool readWholeFile(const QString &path, QByteArray &bytes, QString &reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    return true;
}

WriteResult writeFileSafely(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : path;

    // Renaming a new file over the target needs only a writable folder; ask for the right to write
    // the target itself, as writing it in place would.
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
