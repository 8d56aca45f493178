#pragma once

#include "job/FileFailure.h"
#include "job/FileSelection.h"
#include "job/ReplaceOptions.h"

#include <QString>
#include <QStringList>
#include <optional>

// The replacement job shared by the window and the command line. It shows nothing itself: a run
// returns its outcome, and the caller words result.failure (the window in its error box, the
// command line on standard error).
//
//   ReplaceJob job;
//   job.ExtractFilesList(maskText, listedFiles, listedFolders);
//   const ReplaceResult result = job.StartReplaceFiles({.search = {.find = find, .with = with}});
//   if (result.failure)
//       ShowErrorBox(result.failure->message(), result.failure->details());

// What ExtractFilesList left out, for the front ends to report.
struct FileListGaps
{
    QList<SkippedPath> files = {};     // listed files that are not taken
    QList<SkippedPath> folders = {};   // folders whose files could not be listed; the scan went on
    SkippedPath endOfScan = {};        // the listed folder that is missing, which ended the folder scan
    QStringList unscannedFolders = {}; // the listed folders after it
    // Left out on purpose, as the selection asked, and so no gap: files of listed folders larger
    // than its size limit, and files git ignores.
    qsizetype larger = 0;
    qsizetype gitIgnored = 0;

    qsizetype count() const
    {
        return files.size() + folders.size() + (endOfScan.path.isEmpty() ? 0 : 1) + unscannedFolders.size();
    }
};

class ReplaceJob
{
public:
    // The extensions of the last run, as cut from the mask text (".txt", ".text" by default).
    const QStringList &Extensions() const { return FExtensions; }
    // The files of the last run, in processing order.
    const QStringList &FilesList() const { return FFilesList; }

    // Sets Extensions from the mask text: ";" becomes ",", "*" is removed, the rest is split at ",".
    // Nothing is trimmed or dropped; "" or "*" gives one empty item (files without an extension).
    void GetExtensions(const QString &maskText);

    // GetExtensions, then FilesList: the listed files that exist, in order; then for each listed
    // folder in order the files directly in it whose extension is one of Extensions (exact, letter
    // case included) and that the selection takes, in name order (see NameOrder). A listed folder
    // in a git work tree, when the selection asks git, gives only the files git lists, unless git
    // lists none in it (the person listed a folder git ignores); git refusing the folder ends the
    // listing as running out of descriptors does. A file already in FilesList is not taken again, whatever
    // path reaches it (samePath, another spelling, a link, a hard link). A listed folder that does
    // not exist ends the folder scan. A file in a listed folder that a run cut off left beside the
    // file it was replacing is named among the gaps' files. Running out of descriptors or memory
    // makes the next StartReplaceFiles stop before any file.
    FileListGaps ExtractFilesList(const QString &maskText, const QStringList &listedFiles,
                                  const QStringList &listedFolders, const FileSelection &selection = {});

    // Replaces in every file of FilesList, in order, and writes back each file whose text changed
    // (UTF-8 with byte-order mark, CR LF after every line). Files that vanished, are held by another
    // program or lie behind a link of another owner are skipped (result.skipped); the
    // first file that cannot be read or written ends the run (see ReplaceResult::error).
    ReplaceResult StartReplaceFiles(const ReplaceOptions &options);

    // Writes what a preview showed, and only that: FilesList becomes the plan's files, and the run
    // replaces as the plan says (its texts, letter case and form over those of options; see
    // ReplaceOptions::plan).
    ReplaceResult ApplyPlan(const ReplacePlan &plan, ReplaceOptions options);

    // The full paths of the sub-folders of folder that the selection gathers (never version-control
    // folders unless it asks for them), in name order, and with recursive then the subtree of each
    // of them in the same order. Each real folder is descended into once; a folder link is left out
    // when it leads to a folder listed already or out of folder.
    static QStringList SubFolders(const QString &folder, bool recursive, const FileSelection &selection = {});

    // The window's Add Folders rule: the picked folders, then with recursive all their sub-folders,
    // each appended to folders unless it already holds that path (samePath). Gives the folders
    // that are there but whose sub-folders could not be listed, whole or in part.
    static QList<SkippedPath> AppendFolders(QStringList &folders, const QStringList &picked, bool recursive,
                                            const FileSelection &selection = {});

    // The window's Add Files rule: each picked file appended to files unless it holds that path.
    static void AppendFiles(QStringList &files, const QStringList &picked);

private:
    QStringList FExtensions;
    QStringList FFilesList;
    FileSelection FSelection;             // how FilesList was taken, which the run's journal records
    std::optional<FileFailure> listError; // why the last ExtractFilesList could not finish
};
