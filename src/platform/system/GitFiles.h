#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What git lists under a folder of its work tree: the tracked files, and the untracked ones that no
// ignore rule matches (git ls-files --cached --others --exclude-standard). A nested repository or a
// submodule is one entry, which its own git lists.
struct GitListing
{
    // Relative to the folder, "/"-separated; a nested repository's entry ends in "/".
    QStringList paths;
    // Why git would not list the folder, in its own words ("detected dubious ownership in
    // repository at ..."); empty when it did.
    QString refusal;
};
GitListing listGitFiles(const QString &folder);

// Whether a git program is there to ask.
bool gitInstalled();

// For the platforms' halves of listGitFiles: what git printed, read as a listing when it
// succeeded, else as its refusal (why it could not be started when it printed nothing).
GitListing readGitListing(bool succeeded, const QByteArray &output, const QByteArray &errors,
                          const QString &notStarted);
// The arguments after "git": git lists folder, with no file-system monitor hook, which could start
// a daemon or run the person's own program.
QStringList gitListArguments();
