#pragma once

#include "platform/system/GitFiles.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <deque>

// What git would have a search take (FileSelection::gitIgnored): inside a git work tree, the files
// git lists, and the sub-folders that hold some. Asks git once for a folder and everything under
// it, in the folder itself so that git walks no more than that; a nested repository or a submodule
// is asked with its own git. Outside a work tree it takes everything.
class GitFilter
{
public:
    // What git says of a folder.
    struct Verdict
    {
        bool inWorkTree = false;
        // Git lists something at some depth under it (the folder holds a file git takes, or a
        // nested repository).
        bool listsAny = false;
        QString refusal = {}; // why git would not say; the rest is unknown
    };
    Verdict folder(const QString &path);
    // Whether git lists the file name directly in folder; ask only of a folder in a work tree.
    bool listsFile(const QString &folder, const QString &name);

private:
    // Whether git lists the sub-folder name of folder as one on the way to an entry, or as a nested
    // repository.
    bool listsFolder(const QString &folder, const QString &name);
    // What one call of git listed, under the folder it was run in.
    struct Listing
    {
        QString base;
        QString refusal = {};
        QSet<QString> files = {};   // relative to base
        QSet<QString> folders = {}; // relative to base: every folder on the way to an entry, and nested
                                    // repositories
    };
    // The work tree holding folder (the nearest folder up that has a .git), or "" outside any.
    QString workTreeOf(const QString &folder);
    // The listing that covers folder, run now if there is none yet, with folder's path in it.
    std::pair<const Listing *, QString> listingOf(const QString &folder);

    QHash<QString, QString> workTrees; // folder -> its work tree
    std::deque<Listing> listings;      // where a listing stays while more are added
};
