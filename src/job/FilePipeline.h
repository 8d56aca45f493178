#pragma once

#include "job/FileReplacer.h"
#include "job/JournalFormat.h"
#include "platform/system/FileSystem.h"

#include <QStringList>
#include <QThread>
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
// it can wait and tell how far it got. Result: what preparing one file gives (PreparedFile for a
// replacing run).
template <typename Result> class FilePipeline
{
public:
    using Prepare = std::function<Result(qsizetype index)>;

    FilePipeline(qsizetype count, Prepare prepare)
        : count(count), prepare(std::move(prepare)), results(size_t(count)), ready(size_t(count), false)
    {
        // The thread that takes the results works too, while the result it waits for is not ready.
        const int threads = qBound(0, QThread::idealThreadCount() - 1, 7);
        for (int i = 0; i < threads && i < count; ++i)
            workers.emplace_back([this] { work(); });
    }

    // Stops the workers; results not taken are dropped.
    ~FilePipeline()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        roomAhead.notify_all();
        for (std::thread &worker : workers)
            worker.join();
    }

    FilePipeline(const FilePipeline &) = delete;
    FilePipeline &operator=(const FilePipeline &) = delete;

    // The result for index; indexes are taken in order, 0, 1, 2, ... The calling thread helps
    // prepare while it waits.
    Result take(qsizetype index)
    {
        Result result;
        {
            std::unique_lock lock(mutex);
            while (!ready[size_t(index)]) {
                if (next < count && next < taken + maxAhead) {
                    const qsizetype claimed = next++;
                    lock.unlock();
                    Result prepared = prepare(claimed);
                    lock.lock();
                    results[size_t(claimed)] = std::move(prepared);
                    ready[size_t(claimed)] = true;
                } else {
                    resultReady.wait(lock);
                }
            }
            result = std::move(results[size_t(index)]);
            taken = index + 1;
        }
        roomAhead.notify_all();
        return result;
    }

private:
    // How far the workers may run ahead of the file being handed over. Bounds the memory held by
    // prepared results, which keep the new content of changed files.
    static constexpr qsizetype maxAhead = 16;

    void work()
    {
        for (;;) {
            qsizetype index;
            {
                std::unique_lock lock(mutex);
                roomAhead.wait(lock, [&] { return stopping || next >= count || next < taken + maxAhead; });
                if (stopping || next >= count)
                    return;
                index = next++;
            }
            Result result = prepare(index);
            {
                const std::lock_guard lock(mutex);
                results[size_t(index)] = std::move(result);
                ready[size_t(index)] = true;
            }
            resultReady.notify_all();
        }
    }

    const qsizetype count;
    const Prepare prepare;
    std::mutex mutex;
    std::condition_variable resultReady;
    std::condition_variable roomAhead;
    std::vector<Result> results;
    std::vector<bool> ready;
    qsizetype next = 0;  // the next index a worker takes
    qsizetype taken = 0; // indexes below this were handed over
    bool stopping = false;
    std::vector<std::thread> workers;
};
