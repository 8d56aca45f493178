/*
 * Answers questions about paths by asking the disk through Qt on each call.
 */
#include "platform/FileSystem.h"

#include <QDirIterator>
#include <QFileInfo>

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
    // Without Hidden and System the listing would silently skip such entries.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        (it.fileInfo().isDir() ? entries.folders : entries.files).append(it.fileName());
    }
    return entries;
}

QString realPath(const QString &path)
{
    // Empty when nothing exists at path, so two missing paths compare equal.
    return QFileInfo(path).canonicalFilePath();
}
