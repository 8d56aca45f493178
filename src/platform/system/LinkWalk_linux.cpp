/*
 * Finds the folder and name a path leads to while checking who owns the links on the way.
 * walkToFile first tries withoutLinks, unless told to go by name; if that gives nothing, it takes
 * names off the front of rest and opens each one relative to at, the folder reached so far. A
 * link's target is put in front of the names still to come, so links within links need no
 * recursion. Owner checks that cannot be settled at the link wait in checks until its target is
 * reached.
 */
#include "platform/system/LinkWalk.h"

#include <QList>
#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <linux/openat2.h>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

// As many links as the system follows for one path.
constexpr int maxLinks = 40;

FileResult<WalkedPath> failed(int error)
{
    if (error == ENOENT || error == ENOTDIR || error == ELOOP)
        return {FileStatus::Missing};
    return {FileStatus::Failed, {}, systemError(error)};
}

// Puts the names of path into parts before position at: with "c" left, a target of "../x//y/."
// gives "..", "x", "y", "c". ".." is kept, since what it means depends on the folder actually
// reached.
void appendParts(std::deque<QByteArray> &parts, const QByteArray &path, size_t at)
{
    std::vector<QByteArray> split;
    for (const QByteArray &part : path.split('/')) {
        if (!part.isEmpty() && part != ".")
            split.push_back(part);
    }
    parts.insert(parts.begin() + qsizetype(at), split.begin(), split.end());
}

// Most paths have no link on the way: their folder opens in one call that refuses links. Nothing
// otherwise, and the walk goes name by name.
std::optional<WalkedPath> withoutLinks(const QByteArray &path)
{
    // "f" is looked for in ".", "/f" in "/" and "a/b/f" in "a/b".
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? "." : slash == 0 ? "/" : path.left(slash);
    const QByteArray name = path.mid(slash + 1);
    // A path ending in a slash or dots names no plain entry that the caller could open in the
    // folder.
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    open_how how = {};
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS;
    Descriptor opened(int(::syscall(SYS_openat2, AT_FDCWD, folder.constData(), &how, sizeof how)));
    // The reason does not matter, be it a link, a missing folder or a kernel without openat2: the
    // walk by name finds out for itself.
    if (!opened.isOpen())
        return std::nullopt;
    return WalkedPath{std::move(opened), name, {}};
}

} // namespace

FileResult<WalkedPath> walkToFile(const QByteArray &path, bool nameByName)
{
    if (std::optional<WalkedPath> walked = nameByName ? std::nullopt : withoutLinks(path))
        return {FileStatus::Done, std::move(*walked)};
    std::deque<QByteArray> rest;
    appendParts(rest, path, 0);
    if (rest.empty())
        return {FileStatus::Missing};
    // O_PATH asks for no right to read the folders, only to pass through them.
    Descriptor at(::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!at.isOpen())
        return failed(errno);
    // A link of another owner leads to what its owner owns: checked on what the walk reaches when
    // the link's own parts are used up (when rest is that short again), not on what stat saw
    // before, which may since have been swapped.
    struct OwnerCheck
    {
        uid_t owner;
        size_t restSize;
    };
    std::vector<OwnerCheck> checks;
    const auto ownedAsPromised = [&](const struct stat &reached) {
        for (auto check = checks.begin(); check != checks.end();) {
            // In "l/c", taking off l leaves 1 name, so its check is noted with 1. If l leads to
            // "a/b", rest becomes a, b, c; taking off a leaves 2 and nothing is due, taking off b
            // leaves 1 and b's owner is compared. Several checks can fall due together when b is a
            // link as well.
            if (check->restSize != rest.size()) {
                ++check;
                continue;
            }
            if (check->owner != reached.st_uid)
                return false;
            check = checks.erase(check);
        }
        return true;
    };
    const uid_t runner = ::geteuid();
    int links = 0;
    while (!rest.empty()) {
        const QByteArray part = rest.front();
        rest.pop_front();
        // With O_PATH, O_NOFOLLOW opens a link itself instead of failing, so its owner and its
        // target are read from the same object even if the name is replaced meanwhile.
        Descriptor next(::openat(at.fd, part.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status;
        if (!next.isOpen() || ::fstat(next.fd, &status) != 0)
            return failed(errno);
        if (S_ISLNK(status.st_mode)) {
            // The 40th link is still followed; the 41st ends the walk, which also stops links that
            // lead in a circle.
            if (++links > maxLinks)
                return {FileStatus::Missing};
            char target[PATH_MAX];
            const ssize_t length = ::readlinkat(next.fd, "", target, sizeof target);
            if (length < 0)
                return failed(errno);
            if (status.st_uid != runner && status.st_uid != 0) {
                struct stat reached;
                if (::fstatat(at.fd, part.constData(), &reached, 0) != 0)
                    return failed(errno);
                if (reached.st_uid != status.st_uid)
                    return {FileStatus::ForeignLink};
                checks.push_back({status.st_uid, rest.size()});
            }
            // readlinkat writes no terminating zero, so the length has to be given.
            const QByteArray leadsTo(target, length);
            // A relative target goes on from at, which is still the folder the link is in.
            if (leadsTo.startsWith('/')) {
                at.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!at.isOpen())
                    return failed(errno);
            }
            appendParts(rest, leadsTo, 0);
            // A link to "/" or "." has reached what it leads to already.
            struct stat reached;
            if (::fstat(at.fd, &reached) != 0)
                return failed(errno);
            if (!ownedAsPromised(reached))
                return {FileStatus::ForeignLink};
            continue;
        }
        if (!ownedAsPromised(status))
            return {FileStatus::ForeignLink};
        if (rest.empty()) {
            // An O_PATH descriptor cannot be used to list or sync the folder, so it is opened
            // again for reading, through at and not by its path.
            WalkedPath walked{Descriptor(::openat(at.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)), part,
                              identityOf(status).file()};
            if (!walked.folder.isOpen())
                return failed(errno);
            return {FileStatus::Done, std::move(walked)};
        }
        // Names are left, but this one is no folder to look for them in.
        if (!S_ISDIR(status.st_mode))
            return {FileStatus::Missing};
        at = std::move(next);
    }
    // Reached when the last name was a link to "/" or ".", which leaves no file name.
    return {FileStatus::Missing};
}
