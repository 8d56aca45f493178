#include "platform/system/FileReplace.h"

#include "platform/system/FileIdentity_win.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Windows stand-in built on QSaveFile, which writes the new content to a temporary file beside the
// file and, on commit, flushes it and renames it over the file.
//
// It does not keep these promises of the README (nothing here can run it to prove them):
// - two runs over the same files do not wait for each other: there are no locks between runs;
// - other programs that have the file open for writing are not looked for, and links are
//   followed whoever owns them;
// - "on disk when done" covers the files only: their folders are not flushed, so a power cut soon
//   after a run may lose a rename;
// - a file with several hard links is replaced by rename, so its other names keep the old content,
//   and its owner and access lists are those a new file in its folder gets.

struct ReplaceTarget::State
{
    QString path; // links resolved
    FileIdentity stagedOver;
    std::unique_ptr<QSaveFile> staged;
};

ReplaceTarget::ReplaceTarget() = default;
ReplaceTarget::~ReplaceTarget() = default;
ReplaceTarget::ReplaceTarget(ReplaceTarget &&) noexcept = default;
ReplaceTarget &ReplaceTarget::operator=(ReplaceTarget &&) noexcept = default;

FileResult<> ReplaceTarget::open(const QString &path)
{
    d = std::make_unique<State>();
    const QFileInfo info(path);
    if (!info.isFile())
        return {FileStatus::Missing};
    d->path = info.canonicalFilePath();
    QFile probe(d->path);
    if (!probe.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return {FileStatus::CannotCreate, {}, {probe.errorString()}};
    return {};
}

FileResult<> ReplaceTarget::matches(const FileIdentity &identity) const
{
    if (fileIdentity(d->path) != identity)
        return {FileStatus::Changed};
    return {};
}

FileResult<FileContent> ReplaceTarget::read() const
{
    return readFile(d->path);
}

// Only the identity and permissions: the owner, access lists and links are the system's business here.
FileResult<FileMetadata> ReplaceTarget::metadata() const
{
    const std::optional<FileIdentity> identity = fileIdentity(d->path);
    if (!identity)
        return {FileStatus::Failed};
    return {FileStatus::Done, {*identity, quint32(QFile::permissions(d->path)), 0, 0, 1, {}}};
}

FileResult<FileMetadata>
ReplaceTarget::readPieces(const std::function<bool(QByteArrayView piece)> &take) const
{
    const FileResult<FileMetadata> read = metadata();
    QFile file(d->path);
    if (!read.done() || !file.open(QIODevice::ReadOnly))
        return {FileStatus::Failed, {}, {file.errorString()}};
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            return {FileStatus::Failed, {}, {file.errorString()}};
        if (!take(piece))
            break;
    }
    return read;
}

FileResult<> ReplaceTarget::stage(QByteArrayView bytes)
{
    const std::optional<FileIdentity> identity = fileIdentity(d->path);
    if (!identity)
        return {FileStatus::Changed};
    d->stagedOver = *identity;
    d->staged = std::make_unique<QSaveFile>(d->path);
    if (!d->staged->open(QIODevice::WriteOnly))
        return {FileStatus::CannotCreate, {}, {d->staged->errorString()}};
    if (d->staged->write(bytes.data(), bytes.size()) != bytes.size())
        return {FileStatus::Failed, {}, {d->staged->errorString()}};
    return {};
}

FileResult<> ReplaceTarget::commit(const std::function<void()> &beforeSwap)
{
    if (FileResult<> checked = matches(d->stagedOver); !checked.done())
        return checked;
    if (beforeSwap)
        beforeSwap();
    if (!d->staged->commit())
        return {FileStatus::Failed, {}, {d->staged->errorString()}};
    return {};
}

// QSaveFile's own temporary names, which it removes whatever happens, are not looked for.
bool isReplacementName(QStringView)
{
    return false;
}

bool leftBehind(const QString &)
{
    return false;
}

// QSaveFile flushes each file as it commits it.
struct FileSystemSync::State
{
};

FileSystemSync::FileSystemSync() = default;
FileSystemSync::~FileSystemSync() = default;

void FileSystemSync::add(const ReplaceTarget &, const QString &) {}

void FileSystemSync::addFolder(const QString &) {}

FileResult<QString> FileSystemSync::sync()
{
    return {};
}
