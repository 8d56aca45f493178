/*
 * Collects the files to work on, then replaces text in them. ExtractFilesList turns a mask, listed
 * files and folders into FilesList; StartReplaceFiles runs that list through a FilePipeline, whose
 * callback reads a file and computes its change in memory. The loop takes the results in list
 * order and is the one place that writes. The first error ends the run, and files written before
 * it stay changed.
 */
#include "app/core/ReplaceJob.h"

#include "app/core/FilePipeline.h"
#include "app/core/StringListHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QSet>

namespace {

// Files above this size are read only in their turn, so that no more than one is held at a time.
constexpr qint64 largeFile = 4 << 20;

// Message of a failing file, with a full stop unless the system's reason brings one.
QString fileError(const char *what, const QString &path, const QString &reason)
{
    QString message = QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), path, reason);
    if (!message.endsWith(u'.'))
        message += u'.';
    return message;
}

// Lists all direct children before going into any of them: with b and c in folder, and d in b, the
// order is b, c, d. entered holds real paths, so a link back to a folder already entered is listed
// but not followed, which ends the recursion on cycles.
void addSubFolders(const QString &folder, QStringList &list, bool recursive, QSet<QString> &entered)
{
    const qsizetype first = list.size();
    for (const QString &name : listFolder(folder).folders)
        list.append(joinPath(folder, name));
    if (!recursive)
        return;
    // Fixed before the loop, because the calls below append to the same list and handle their own
    // additions.
    const qsizetype last = list.size();
    for (qsizetype i = first; i < last; ++i) {
        const QString sub = list[i]; // list grows below; keep a copy
        if (!entered.contains(realPath(sub))) {
            entered.insert(realPath(sub));
            addSubFolders(sub, list, true, entered);
        }
    }
}

// Appends each of paths that list does not hold yet (samePath).
void appendUnlisted(QStringList &list, const QStringList &paths)
{
    // Keys are added as paths are taken, so doubles within paths are dropped too; the first
    // spelling stays.
    QSet<QString> listed;
    for (const QString &path : std::as_const(list))
        listed.insert(pathKey(path));
    for (const QString &path : paths) {
        if (!listed.contains(pathKey(path))) {
            listed.insert(pathKey(path));
            list.append(path);
        }
    }
}

} // namespace

void ReplaceJob::GetExtensions(const QString &maskText)
{
    // "*.txt;*.md" becomes ".txt,.md" before it is split at the commas.
    QString text = maskText;
    text.replace(u';', u',');
    text.remove(u'*');
    Extensions = GetAllSeparatorItems(text, QStringLiteral(","));
}

FileListGaps ReplaceJob::ExtractFilesList(const QString &maskText, const QStringList &listedFiles,
                                          const QStringList &listedFolders)
{
    GetExtensions(maskText);
    FilesList = QStringList();
    FileListGaps gaps;

    // Listed files are taken whatever their extension; the mask applies only to files found in
    // folders.
    for (const QString &file : listedFiles) {
        if (fileExists(file))
            FilesList.append(file);
        else
            gaps.missingFiles.append(file);
    }

    // Starts with the listed files, so one that also lies in a listed folder is not processed
    // twice.
    QSet<QString> taken;
    for (const QString &file : std::as_const(FilesList))
        taken.insert(pathKey(file));
    for (qsizetype i = 0; i < listedFolders.size(); ++i) {
        const QString &folder = listedFolders[i];
        if (!folderExists(folder)) {
            // A missing folder ends the scan. With A, B, C listed and B missing, A's files stay in
            // FilesList, B is reported as missing and C as unscanned.
            gaps.missingFolder = folder;
            gaps.unscannedFolders = listedFolders.mid(i + 1);
            break;
        }
        for (const QString &name : listFolder(folder).files) {
            const QString path = joinPath(folder, name);
            if (InArray(fileExtension(path), Extensions) < 0)
                continue;
            const QString key = pathKey(path);
            if (taken.contains(key))
                continue;
            taken.insert(key);
            FilesList.append(path);
        }
    }
    return gaps;
}

ReplaceResult ReplaceJob::StartReplaceFiles(const ReplaceOptions &options)
{
    const FileReplacer replacer(options.findText, options.replaceText, !options.caseSensitive);
    // The callback and the loop index this copy, so a change to FilesList during the run cannot
    // shift them.
    const QStringList files = FilesList;
    FilePipeline pipeline(files.size(), [&](qsizetype index, bool mayDefer) {
        PreparedFile file;
        // One buffer per thread, kept from file to file: fresh memory for every file costs more in
        // page faults than reading it.
        thread_local QByteArray bytes;
        // The limit is 4 << 20 = 4194304 bytes while the file may be deferred, and -1 once it may
        // not.
        const qint64 sizeLimit = mayDefer ? largeFile : -1;
        file.status = readFile(files[index], bytes, file.reason, sizeLimit);
        if (file.status == ReadStatus::Failed) // the second attempt
            file.status = readFile(files[index], bytes, file.reason, sizeLimit);
        if (file.status == ReadStatus::Read)
            file.change = replacer.apply(bytes);
        // Kept only for a preview, since the thread's buffer is used again for the next file.
        if (file.change.changed && options.preview)
            file.original = bytes;
        return file;
    });

    ReplaceResult result;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &path = files[i];
        const PreparedFile file = pipeline.take(i);
        if (file.status == ReadStatus::Failed) {
            result.error = fileError("Cannot open file", path, file.reason);
            return result;
        }
        // A file neither read nor failed is not counted as checked, yet progress still moves past
        // it.
        if (file.status == ReadStatus::Read) {
            ++result.checked;
            if (file.change.changed) {
                if (options.preview)
                    options.preview(path, FileReplacer::decodeText(file.original),
                                    FileReplacer::decodeText(file.change.bytes));
                if (!options.dryRun) {
                    const WriteResult written = writeFileSafely(path, file.change.bytes);
                    if (written.status == WriteStatus::CannotCreate) {
                        result.error = fileError("Cannot create file", path, written.reason);
                        return result;
                    }
                    if (written.status == WriteStatus::WriteFailed) {
                        result.error = QStringLiteral("Stream write error");
                        return result;
                    }
                }
                // A dry run gets here without writing, so its counts and changedFiles name what a
                // real run would change.
                ++result.changed;
                result.replacements += file.change.count;
                result.changedFiles.append(path);
            }
        }
        if (options.progress)
            options.progress(i + 1, files.size());
    }
    return result;
}

void ReplaceJob::AddFoldersToArray(const QString &FolderName, QStringList &List, bool recursive)
{
    // The starting folder counts as entered from the outset, but is not itself added to List.
    QSet<QString> entered{realPath(FolderName)};
    addSubFolders(FolderName, List, recursive, entered);
}

void ReplaceJob::AppendFolders(QStringList &folders, const QStringList &picked, bool recursive)
{
    // Overlapping picks may repeat folders here: picking a and a/b finds a/b twice, and
    // appendUnlisted keeps one.
    QStringList working = picked;
    if (recursive) {
        for (const QString &folder : picked)
            AddFoldersToArray(folder, working, true);
    }
    appendUnlisted(folders, working);
}

void ReplaceJob::AppendFiles(QStringList &files, const QStringList &picked)
{
    appendUnlisted(files, picked);
}
