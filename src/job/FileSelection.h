#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

// Where a run looks beyond what the person listed: what gathering sub-folders and taking the files
// of listed folders leave out. A folder or file the person listed is never left out by it. Carried
// with a run beside its search, in a preview's plan and in the journal's record of the run.
struct FileSelection
{
    // Globs on a file's whole name ("*.min.js"): such files of listed folders are not taken.
    QStringList excludedFiles = {};
    // Globs on a folder's whole name ("node_modules", "build*"): such sub-folders are not gathered.
    QStringList excludedFolders = {};
    // Gather version-control folders (.git, .hg, .svn, .bzr, _darcs, CVS) too; they are left out
    // otherwise.
    bool versionControl = false;
    // Inside a git work tree, take only the files git lists (tracked, or untracked and not ignored),
    // and gather only sub-folders that hold some.
    bool gitIgnored = false;
    // Files of listed folders larger than this many bytes are not taken; none when below 0.
    qint64 maxFileSize = -1;

    bool operator==(const FileSelection &) const = default;
};

// The globs of an exclude text as typed in the window or given to --exclude: items between "," or
// ";" with the spaces around them trimmed; an item ending in "/" names folders. Empty items are
// dropped.
struct ExcludeGlobs
{
    QStringList files;
    QStringList folders;
};
ExcludeGlobs SplitExcludeText(const QString &text);
// The first glob that cannot match a name (it holds a "/" or is not a valid glob), or nothing.
std::optional<QString> UnusableGlob(const QStringList &globs);

// A size as a person writes it: a whole number of bytes, or followed by K, M, G or T (powers of
// 1024, as du and ls read them; "B" or "iB" may follow, letter case does not matter). Nothing when
// it is not one.
std::optional<qint64> ParseFileSize(const QString &text);
// A size in the largest of those units that divides it: "10 MB", "1536 bytes".
QString FileSizeText(qint64 bytes);

// The names a selection leaves out, made ready once for a whole listing.
class SelectionRules
{
public:
    explicit SelectionRules(const FileSelection &selection);

    // Whether a sub-folder of this name is gathered.
    bool gathersFolder(const QString &name) const;
    // Whether a file of this name in a listed folder is taken (by its name alone).
    bool takesFileName(const QString &name) const;

private:
    QList<QRegularExpression> files;
    QList<QRegularExpression> folders;
    bool versionControl;
};
