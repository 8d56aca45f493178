#pragma once

#include "job/FileFailure.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The replacement job shared by the window and the command line. It shows nothing itself: a run
// returns its outcome, and the caller shows result.error (the window in its error box, the command
// line on standard error).
//
//   ReplaceJob job;
//   job.ExtractFilesList(maskText, listedFiles, listedFolders);
//   const ReplaceResult result = job.StartReplaceFiles({findText, replaceText, caseSensitive});
//   if (!result.error.isEmpty())
//       ShowErrorBox(result.error);

struct ReplaceOptions
{
    QString findText;
    QString replaceText;
    bool caseSensitive = false;
    bool dryRun = false; // decide and count as usual, but write nothing
    // Written files and their folders are flushed to disk before the run returns. Off: faster, but a
    // power cut soon after may leave written files old or empty.
    bool sync = true;
    // Called after each entry of FilesList with the number of entries done; on the calling thread.
    std::function<void(qsizetype done, qsizetype total)> progress = {};
    // Called for each file whose text changes, in order, before it would be written: its text as read
    // and the text written, both decoded as the job decodes files. On the calling thread.
    std::function<void(const QString &path, const QString &before, const QString &after)> preview = {};
    // Asked between files; true ends the run there, the files already written left whole.
    std::function<bool()> stopRequested = {};
    // Called with a changed file locked against other runs, right before it is checked against the
    // state it was read in and replaced; tests change the file here.
    std::function<void(const QString &path)> beforeReplace = {};
};

struct ReplaceResult
{
    qsizetype checked = 0;      // files read and compared
    qsizetype changed = 0;      // files whose text changed: written (with dryRun: that would be)
    qsizetype replacements = 0; // occurrences replaced in the changed files
    QStringList changedFiles;   // the changed files, in processing order
    // Empty when the run went through FilesList; otherwise why it stopped, as the error box shows it:
    //   Cannot create file "<path>". <reason>   the file may not be replaced
    //   Stream write error                       writing the new content failed (e.g. disk full)
    //   Cannot open file "<path>". <reason>      the file could be read in no attempt
    //   Cannot decode file "<path>". <reason>    its bytes cannot be decoded without loss
    //   Cannot replace file "<path>". <reason>   it kept changing while it was being replaced
    //   Cannot open folder "<path>". <reason>    descriptors or memory ran out while listing
    // The files before it stay written; it and the later ones are untouched.
    QString error;
    QString errorDetails;     // the file and the system's reason, when error does not name them
    bool interrupted = false; // stopRequested ended the run
};

// A path that ExtractFilesList left out, and why ("does not exist", "is a folder", the system's
// reason, ...).
struct SkippedPath
{
    QString path;
    QString why;
    bool missing = false; // nothing is there at all
};

// What ExtractFilesList left out, for callers that report it (the window stays silent).
struct FileListGaps
{
    QList<SkippedPath> files;     // listed files that are not taken
    QList<SkippedPath> folders;   // folders whose files could not be listed; the scan went on
    SkippedPath endOfScan;        // the listed folder that is missing, which ended the folder scan
    QStringList unscannedFolders; // the listed folders after it

    qsizetype count() const
    {
        return files.size() + folders.size() + (endOfScan.path.isEmpty() ? 0 : 1) + unscannedFolders.size();
    }
};

class ReplaceJob
{
public:
    // The extensions of the last run, as cut from the mask text (".txt", ".text" by default).
    QStringList Extensions;
    // The files of the last run, in processing order.
    QStringList FilesList;

    // Sets Extensions from the mask text: ";" becomes ",", "*" is removed, the rest is split at ",".
    // Nothing is trimmed or dropped; "" or "*" gives one empty item (files without an extension).
    void GetExtensions(const QString &maskText);

    // GetExtensions, then FilesList: the listed files that exist, in order; then for each listed
    // folder in order the files directly in it whose extension is one of Extensions (exact, letter
    // case included), in listing order. A file already in FilesList is not taken again, whatever
    // path reaches it (samePath, another spelling, a link, a hard link). A listed folder that does
    // not exist ends the folder scan. Running out of descriptors or memory makes the next
    // StartReplaceFiles stop before any file.
    FileListGaps ExtractFilesList(const QString &maskText, const QStringList &listedFiles,
                                  const QStringList &listedFolders);

    // Replaces in every file of FilesList, in order, and writes back each file whose text changed
    // (UTF-8 with byte-order mark, CR LF after every line). Files that vanished are skipped; the
    // first file that cannot be read or written ends the run (see ReplaceResult::error).
    ReplaceResult StartReplaceFiles(const ReplaceOptions &options);

    // Appends to List the full paths of the sub-folders of FolderName in listing order, and with
    // recursive then the subtree of each of them in the same order. Each real folder is descended
    // into once; a folder link is left out when it leads to a folder listed already or out of
    // FolderName.
    static void AddFoldersToArray(const QString &FolderName, QStringList &List, bool recursive);

    // The window's Add Folders rule: the picked folders, then with recursive all their sub-folders,
    // each appended to folders unless it already holds that path (samePath).
    static void AppendFolders(QStringList &folders, const QStringList &picked, bool recursive);

    // The window's Add Files rule: each picked file appended to files unless it holds that path.
    static void AppendFiles(QStringList &files, const QStringList &picked);

private:
    std::optional<FileFailure> listError; // why the last ExtractFilesList could not finish
};
