#pragma once

#include "job/FileReplacer.h"
#include "job/JournalFormat.h"
#include "platform/system/FileSystem.h"

#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// One file of a run, read and worked out.
struct PreparedFile
{
    FileStatus status = FileStatus::Missing; // as reading it ended
    SystemError error;                       // why it could not be read (Failed)
    FileIdentity identity;                   // the state it was read in (Done)
    FileChange change;                       // what it becomes (Done)
    QByteArray original;                     // the bytes read, kept only when the run previews its changes
    std::optional<JournalCopy> copy;         // of a small changed file, when the run keeps a journal
};

// Prepares the files of a list on worker threads, a bounded number ahead of their turn, and hands
// the results over strictly in list order, so that writing and stopping stay in list order.
// prepare(index) never waits for other runs (it answers Busy) and may answer TooLarge to leave a
// large file to its turn. The caller of take() prepares such files itself, on its own thread, where
// it can wait and tell how far it got.
class FilePipeline
{
public:
    using Prepare = std::function<PreparedFile(qsizetype index)>;

    FilePipeline(qsizetype count, Prepare prepare);
    ~FilePipeline(); // stops the workers; results not taken are dropped

    FilePipeline(const FilePipeline &) = delete;
    FilePipeline &operator=(const FilePipeline &) = delete;

    // The result for index; indexes are taken in order, 0, 1, 2, ... The calling thread helps
    // prepare while it waits.
    PreparedFile take(qsizetype index);

private:
    void work();

    const qsizetype count;
    const Prepare prepare;
    std::mutex mutex;
    std::condition_variable resultReady;
    std::condition_variable roomAhead;
    std::vector<PreparedFile> results;
    std::vector<bool> ready;
    qsizetype next = 0;  // the next index a worker takes
    qsizetype taken = 0; // indexes below this were handed over
    bool stopping = false;
    std::vector<std::thread> workers;
};
