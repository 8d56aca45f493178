/*
 * Answers whether git lists a name from sets filled by one git call in a base folder and reused
 * for the folders below it. A question finds the work tree by walking up to a .git, then looks for
 * a listing at the folder or above it in that tree, and runs git only when there is none. Both
 * results are kept for the object's life, so later changes on disk do not show in them.
 */
#include "job/GitFilter.h"

#include "platform/system/FileSystem.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString parentOf(const QString &folder)
{
    return QFileInfo(folder).path();
}

// rel/name, or name at the listing's base.
QString under(const QString &relative, const QString &name)
{
    return relative.isEmpty() ? name : relative + u'/' + name;
}

} // namespace

QString GitFilter::workTreeOf(const QString &folder)
{
    const auto known = workTrees.constFind(folder);
    if (known != workTrees.constEnd())
        return *known;
    // A work tree's .git is a folder, or a file naming one elsewhere (a worktree, a submodule).
    const PathKind git = pathStatus(joinPath(folder, QStringLiteral(".git"))).kind;
    QString tree;
    if (git == PathKind::Folder || git == PathKind::File)
        tree = folder;
    else if (const QString parent = parentOf(folder); parent != folder)
        tree = workTreeOf(parent);
    // An empty result is kept too, so folders outside a work tree are not probed again. The
    // recursion has stored the answer for each parent it visited.
    workTrees.insert(folder, tree);
    return tree;
}

std::pair<const GitFilter::Listing *, QString> GitFilter::listingOf(const QString &folder)
{
    const QString tree = workTreeOf(folder);
    // A listing run in this folder or in one above it within the same work tree covers it.
    for (QString base = folder;; base = parentOf(base)) {
        for (const Listing &listing : listings) {
            // With a listing at "/w", the folder "/w/src/a" is looked up as "src/a". The walk
            // stops at the tree's top, so an outer repository's listing does not answer for a
            // nested one.
            if (listing.base == base)
                return {&listing, base == folder ? QString() : folder.mid(joinPath(base, {}).size())};
        }
        if (base == tree || parentOf(base) == base)
            break;
    }
    Listing listing{.base = folder};
    GitListing listed = listGitFiles(folder);
    listing.refusal = listed.refusal;
    for (QString &path : listed.paths) {
        const bool repository = path.endsWith(u'/');
        if (repository)
            path.chop(1);
        (repository ? listing.folders : listing.files).insert(path);
        // "a/b/c.txt" adds "a" and "a/b", which makes asking whether a folder holds anything a
        // single set lookup.
        for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1))
            listing.folders.insert(path.left(slash));
    }
    listings.push_back(std::move(listing));
    return {&listings.back(), QString()};
}

GitFilter::Verdict GitFilter::folder(const QString &path)
{
    const QString folder = QDir::cleanPath(path);
    const QString tree = workTreeOf(folder);
    if (tree.isEmpty())
        return {};
    // A repository inside another counts only where the outer one does not ignore it.
    if (const QString parent = parentOf(folder); tree == folder && parent != folder) {
        const Verdict outer = this->folder(parent);
        const QString name = QFileInfo(folder).fileName();
        // inWorkTree comes first, as listsFile would otherwise run git outside a work tree. Both
        // sets are asked because an entry without a trailing "/", as git prints a submodule, is
        // stored among the files.
        if (outer.inWorkTree && outer.refusal.isEmpty() && !listsFile(parent, name) &&
            !listsFolder(parent, name))
            return {.inWorkTree = true};
    }
    const auto [listing, relative] = listingOf(folder);
    if (!listing->refusal.isEmpty())
        return {.inWorkTree = true, .refusal = listing->refusal};
    // The base is not in its own folder set, so there any entry at all counts.
    const bool any = relative.isEmpty() ? !(listing->files.isEmpty() && listing->folders.isEmpty())
                                        : listing->folders.contains(relative);
    return {.inWorkTree = true, .listsAny = any};
}

bool GitFilter::listsFile(const QString &path, const QString &name)
{
    const auto [listing, relative] = listingOf(QDir::cleanPath(path));
    return listing->files.contains(under(relative, name));
}

bool GitFilter::listsFolder(const QString &path, const QString &name)
{
    const auto [listing, relative] = listingOf(QDir::cleanPath(path));
    return listing->folders.contains(under(relative, name));
}
