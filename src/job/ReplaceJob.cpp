#include "job/ReplaceJob.h"

#include "job/GitFilter.h"
#include "job/JobText.h"
#include "job/NameOrder.h"
#include "job/ReplaceRun.h"
#include "job/StringListHelpers.h"
#include "platform/system/FileReplace.h"
#include "platform/system/FileSystem.h"
#include "platform/system/Paths.h"

#include <QSet>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace {

QString leftBehindWhy()
{
    return JobText::tr("was left by a run that was cut off: it holds the old or the new content of a file "
                       "beside it; keep the one you want, delete the other");
}

QString joinReal(const QString &realFolder, const QString &name)
{
    return realFolder.endsWith(u'/') ? realFolder + name : realFolder + u'/' + name;
}

// Whether real (a resolved path) lies inside the folder root (resolved too).
bool isInside(const QString &real, const QString &root)
{
    return real.startsWith(joinReal(root, {}));
}

// What gathering the sub-folders of one picked folder needs as it goes down.
struct Gathering
{
    SelectionRules rules;
    QString root;         // the picked folder, resolved
    QSet<QString> listed; // the resolved paths of the folders listed so far, root among them
    std::optional<GitFilter> git = {};
    NameOrder order = {};
    QList<SkippedPath> unlisted = {}; // folders there whose sub-folders could not be listed, whole or in part

    // Whether the sub-folder of that path is gathered: not left out by the selection's names, and
    // where git is asked, holding something git lists.
    bool gathers(const QString &path, const QString &name)
    {
        if (!rules.gathersFolder(name))
            return false;
        if (!git)
            return true;
        const GitFilter::Verdict verdict = git->folder(path);
        // Where git will not say, the listing names it: nothing is left out on a guess.
        return !verdict.inWorkTree || verdict.listsAny || !verdict.refusal.isEmpty();
    }
};

// realFolder: folder with its links resolved. Each folder is entered once, under the path it was
// first listed with.
void addSubFolders(const QString &folder, const QString &realFolder, QStringList &list, bool recursive,
                   Gathering &gathering)
{
    FolderEntries entries = listFolder(folder, FolderListing::FoldersOnly);
    if (!entries.error.reason.isEmpty() && pathStatus(folder).kind == PathKind::Folder)
        gathering.unlisted.append(
            {folder, JobText::tr("cannot be listed: %1; its sub-folders are not searched")
                         .arg(entries.error.reason)});
    gathering.order.sort(entries.folders, [](const QString &name) { return name; });
    QList<std::pair<QString, QString>> toEnter; // path, resolved path
    for (const QString &name : std::as_const(entries.folders)) {
        const QString path = joinPath(folder, name);
        const bool link = entries.folderLinks.contains(name);
        const QString real = link ? realPath(path) : joinReal(realFolder, name);
        if (link && (real.isEmpty() || gathering.listed.contains(real) || !isInside(real, gathering.root)))
            continue;
        if (!gathering.gathers(path, name))
            continue;
        list.append(path);
        if (!gathering.listed.contains(real))
            toEnter.append({path, real});
        gathering.listed.insert(real);
    }
    if (recursive) {
        for (const auto &[path, real] : std::as_const(toEnter))
            addSubFolders(path, real, list, true, gathering);
    }
}

// See ReplaceJob::SubFolders.
QStringList subFolders(const QString &folder, bool recursive, const FileSelection &selection,
                       QList<SkippedPath> &unlisted)
{
    const QString root = realPath(folder);
    Gathering gathering{.rules = SelectionRules(selection), .root = root, .listed = {root}};
    if (selection.gitIgnored)
        gathering.git.emplace();
    QStringList found;
    addSubFolders(folder, root, found, recursive, gathering);
    unlisted += gathering.unlisted;
    return found;
}

// Appends each of paths that list does not hold yet (samePath).
void appendUnlisted(QStringList &list, const QStringList &paths)
{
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

QString whyNot(const PathStatus &status)
{
    switch (status.kind) {
    case PathKind::Missing:
        return JobText::tr("does not exist");
    case PathKind::Folder:
        return JobText::tr("is a folder");
    case PathKind::File:
        return JobText::tr("is not a folder");
    case PathKind::Other:
        return JobText::tr("is not a regular file");
    case PathKind::Failed:
        break;
    }
    return JobText::tr("cannot be reached: %1").arg(status.error.reason);
}

SkippedPath skipped(const QString &path, const PathStatus &status)
{
    return {path, whyNot(status), status.kind == PathKind::Missing};
}

struct ListedFile
{
    QString name;
    QString path;
    FileId file;
};

// A listed folder as ExtractFilesList finds it.
struct ListedFolder
{
    PathStatus status;
    SystemError error; // why it could not be listed (whole or in part)
    // The files in it that the masks and the selection's names and size take, in name order.
    QList<ListedFile> files;
    qsizetype larger = 0;   // files the masks take that are larger than the selection allows
    QStringList leftBehind; // files a run that was cut off left in it
};

// Every folder listed, two at a time: in a large tree listing is what comes before the first file
// is read, and each folder is listed on its own.
std::vector<ListedFolder> listFolders(const QStringList &folders, const QStringList &extensions,
                                      const FileSelection &selection)
{
    std::vector<ListedFolder> listed(size_t(folders.size()));
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        const SelectionRules rules(selection);
        const NameOrder order;
        for (qsizetype i; (i = next++) < folders.size();) {
            ListedFolder &folder = listed[size_t(i)];
            folder.status = pathStatus(folders[i]);
            if (folder.status.kind != PathKind::Folder && folder.status.kind != PathKind::Failed)
                continue;
            const FolderEntries entries = listFolder(folders[i], FolderListing::WithFileIds);
            folder.error = entries.error;
            QList<qsizetype> taken;
            for (qsizetype j = 0; j < entries.files.size(); ++j) {
                const QString &name = entries.files[j];
                const QString path = joinPath(folders[i], name);
                if (isReplacementName(name) && leftBehind(path))
                    folder.leftBehind.append(path);
                if (InArray(fileExtension(path), extensions) < 0 || !rules.takesFileName(name))
                    continue;
                if (selection.maxFileSize >= 0 && pathStatus(path).size > selection.maxFileSize)
                    ++folder.larger;
                else
                    taken.append(j);
            }
            QStringList names;
            for (const qsizetype j : std::as_const(taken))
                names.append(entries.files[j]);
            for (const qsizetype k : order.of(names)) {
                const qsizetype j = taken[k];
                folder.files.append({names[k], joinPath(folders[i], names[k]), entries.fileIds[j]});
            }
        }
    };
    std::optional<std::thread> helper;
    if (folders.size() > 1)
        helper.emplace(work);
    work();
    if (helper)
        helper->join();
    return listed;
}

} // namespace

void ReplaceJob::GetExtensions(const QString &maskText)
{
    QString text = maskText;
    text.replace(u';', u',');
    text.remove(u'*');
    FExtensions = GetAllSeparatorItems(text, QStringLiteral(","));
}

FileListGaps ReplaceJob::ExtractFilesList(const QString &maskText, const QStringList &listedFiles,
                                          const QStringList &listedFolders, const FileSelection &selection)
{
    GetExtensions(maskText);
    FFilesList = QStringList();
    listError.reset();
    FileListGaps gaps;

    // One file is taken once, however it is reached (the same path, another spelling, a link, a
    // hard link): at its first place.
    QSet<QString> takenPaths;
    QSet<FileId> takenFiles;
    const auto take = [&](const QString &path, FileId file) {
        if (takenPaths.contains(pathKey(path)) || (file != FileId() && takenFiles.contains(file)))
            return;
        takenPaths.insert(pathKey(path));
        takenFiles.insert(file);
        FFilesList.append(path);
    };

    for (const QString &file : listedFiles) {
        const PathStatus status = pathStatus(file);
        if (status.kind == PathKind::File)
            take(file, status.file);
        else if (status.error.exhausted)
            listError = {FileFailure::Operation::Open, file, status.error.reason};
        else
            gaps.files.append(skipped(file, status));
    }

    FSelection = selection;
    std::optional<GitFilter> git;
    if (selection.gitIgnored)
        git.emplace();
    const std::vector<ListedFolder> listed =
        listError ? std::vector<ListedFolder>() : listFolders(listedFolders, FExtensions, selection);
    for (qsizetype i = 0; i < qsizetype(listed.size()); ++i) {
        const QString &folder = listedFolders[i];
        const ListedFolder &found = listed[size_t(i)];
        if (found.status.kind != PathKind::Folder && found.status.kind != PathKind::Failed) {
            gaps.endOfScan = skipped(folder, found.status);
            gaps.unscannedFolders = listedFolders.mid(i + 1);
            break;
        }
        if (found.error.exhausted) {
            listError = {FileFailure::Operation::OpenFolder, folder, found.error.reason};
            break;
        }
        if (!found.error.reason.isEmpty())
            gaps.folders.append({folder, JobText::tr("cannot be listed: %1").arg(found.error.reason), false});
        gaps.larger += found.larger;
        // Git is asked only of a folder that has files to take.
        const GitFilter::Verdict verdict =
            git && !found.files.isEmpty() ? git->folder(folder) : GitFilter::Verdict();
        if (!verdict.refusal.isEmpty()) {
            listError = {FileFailure::Operation::AskGit, folder, JobText::tr("git: %1").arg(verdict.refusal)};
            break;
        }
        // In a folder git lists nothing in, it ignores the folder as a whole: listed by the person,
        // it is taken as listed.
        const bool filtered = verdict.inWorkTree && verdict.listsAny;
        for (const ListedFile &file : found.files) {
            if (filtered && !git->listsFile(folder, file.name))
                ++gaps.gitIgnored;
            else
                take(file.path, file.file);
        }
        for (const QString &path : found.leftBehind)
            gaps.files.append({path, leftBehindWhy()});
    }
    return gaps;
}

ReplaceResult ReplaceJob::StartReplaceFiles(const ReplaceOptions &options)
{
    if (listError)
        return {.failure = listError};
    return ReplaceRun(FFilesList, options, FSelection).run();
}

ReplaceResult ReplaceJob::ApplyPlan(const ReplacePlan &plan, ReplaceOptions options)
{
    listError.reset();
    FFilesList = plan.paths();
    options.search = plan.search;
    options.plan = plan.files;
    FSelection = plan.selection;
    return ReplaceRun(FFilesList, options, FSelection).run();
}

QStringList ReplaceJob::SubFolders(const QString &folder, bool recursive, const FileSelection &selection)
{
    QList<SkippedPath> unlisted;
    return subFolders(folder, recursive, selection, unlisted);
}

QList<SkippedPath> ReplaceJob::AppendFolders(QStringList &folders, const QStringList &picked, bool recursive,
                                             const FileSelection &selection)
{
    QStringList working = picked;
    QList<SkippedPath> unlisted;
    if (recursive) {
        for (const QString &folder : picked)
            working += subFolders(folder, true, selection, unlisted);
    }
    appendUnlisted(folders, working);
    return unlisted;
}

void ReplaceJob::AppendFiles(QStringList &files, const QStringList &picked)
{
    appendUnlisted(files, picked);
}
