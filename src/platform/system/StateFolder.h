#pragma once

#include "platform/system/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>

// A folder of the user's own state that only they may enter (mode 0700), holding files only they
// may read (0600): the program keeps copies of the user's files there. Everything happens through
// the folder's descriptor, by names in it, never following a link. What is written goes to disk
// with the next FileSystemSync that has the folder (FileSystemSync::addFolder).
class StateFolder
{
public:
    StateFolder();
    ~StateFolder();
    StateFolder(StateFolder &&) noexcept;
    StateFolder &operator=(StateFolder &&) noexcept;

    // The folder at path, made with its missing parents when create (Done, Missing, Failed).
    FileResult<> open(const QString &path, bool create);
    // The folder name in this one, made when create.
    FileResult<StateFolder> folder(const QString &name, bool create) const;
    const QString &path() const;

    // Done when new files can be made in the folder; else Failed, with the system's reason.
    FileResult<> writable() const;
    // The names in the folder, each kind sorted.
    struct Listing
    {
        QStringList files;
        QStringList folders;
    };
    FileResult<Listing> list() const;
    // The names of list(): folders among them when folders, else files.
    FileResult<QStringList> names(bool folders) const;
    // The bytes the folder's files take on disk.
    qint64 diskBytes() const;

    // A file being written from its start, a piece after another.
    class Writer
    {
    public:
        Writer() = default;
        ~Writer();
        Writer(Writer &&other) noexcept;
        Writer &operator=(Writer &&other) noexcept;

        FileResult<> append(QByteArrayView bytes);

    private:
        friend class StateFolder;
        int fd = -1;
        qint64 size = 0;
    };
    // Makes name anew, empty (Done or Failed).
    FileResult<Writer> create(const QString &name) const;
    // name's whole content (Done, Missing or Failed).
    FileResult<QByteArray> read(const QString &name) const;
    bool contains(const QString &name) const;
    // Done also when nothing was there.
    FileResult<> remove(const QString &name) const;
    // The folder name and the files in it.
    FileResult<> removeFolder(const QString &name) const;

private:
    struct State;
    std::unique_ptr<State> d;
};
