#pragma once

#include "JobFixture.h"
#include "job/RunUndo.h"

#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/xattr.h>

// A job test whose runs keep their journal in a folder of their own.
class JournalTest : public JobTest
{
protected:
    ReplaceOptions journaled(const QString &find, const QString &with, bool sync = true) const
    {
        return {
            .search = {.find = find, .with = with, .caseSensitive = true}, .sync = sync, .journal = settings};
    }

    // The run folders in the journal.
    QStringList runs() const
    {
        return QDir(settings.folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir state;
    JournalSettings settings{.folder = state.path() + "/quorvel"};
};

// What a file is, as undo must give it back.
struct FileState
{
    QByteArray bytes;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
    QByteArray attribute; // user.origin, or empty

    bool operator==(const FileState &) const = default;

    static FileState of(const QString &path)
    {
        FileState state;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            state.bytes = file.readAll();
        struct stat status = {};
        ::stat(QFile::encodeName(path).constData(), &status);
        char value[64] = {};
        const ssize_t size =
            ::getxattr(QFile::encodeName(path).constData(), "user.origin", value, sizeof value);
        return {state.bytes,   status.st_mode,  status.st_uid,
                status.st_gid, status.st_nlink, size > 0 ? QByteArray(value, size) : QByteArray()};
    }
};

inline void PrintTo(const FileState &state, std::ostream *out)
{
    *out << state.bytes.size() << " bytes \"" << state.bytes.left(40).toStdString() << "\" mode " << std::oct
         << state.mode << std::dec << " owner " << state.owner << ":" << state.group << " links "
         << state.links << " attribute " << state.attribute.toStdString();
}
