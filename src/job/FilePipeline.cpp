#include "job/FilePipeline.h"

#include <QThread>

namespace {

// How far the workers may run ahead of the file being handed over. Bounds the memory held by
// prepared results, which keep the new content of changed files.
constexpr qsizetype maxAhead = 16;

} // namespace

FilePipeline::FilePipeline(qsizetype count, Prepare prepare)
    : count(count), prepare(std::move(prepare)), results(size_t(count)), ready(size_t(count), false)
{
    // The thread that takes the results works too, while the result it waits for is not ready.
    const int threads = qBound(0, QThread::idealThreadCount() - 1, 7);
    for (int i = 0; i < threads && i < count; ++i)
        workers.emplace_back([this] { work(); });
}

FilePipeline::~FilePipeline()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    roomAhead.notify_all();
    for (std::thread &worker : workers)
        worker.join();
}

PreparedFile FilePipeline::take(qsizetype index)
{
    PreparedFile result;
    {
        std::unique_lock lock(mutex);
        while (!ready[size_t(index)]) {
            if (next < count && next < taken + maxAhead) {
                const qsizetype claimed = next++;
                lock.unlock();
                PreparedFile prepared = prepare(claimed);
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

void FilePipeline::work()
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
        PreparedFile result = prepare(index);
        {
            const std::lock_guard lock(mutex);
            results[size_t(index)] = std::move(result);
            ready[size_t(index)] = true;
        }
        resultReady.notify_all();
    }
}
