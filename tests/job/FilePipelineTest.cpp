#include "job/FilePipeline.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

// Results come back in list order, deferred ones as they are (the taker prepares them when it can
// wait); stopping early ends the workers without taking the rest.
TEST(FilePipeline, HandsOverInOrderWithDeferredFilesLeftToTheTaker)
{
    std::atomic<int> calls = 0;
    FilePipeline<PreparedFile> pipeline(100, [&](qsizetype index) {
        ++calls;
        PreparedFile file;
        file.status = index % 7 == 3 ? FileStatus::TooLarge : FileStatus::Done;
        file.change.count = index;
        return file;
    });
    for (qsizetype i = 0; i < 100; ++i) {
        const PreparedFile file = pipeline.take(i);
        EXPECT_EQ(file.status, i % 7 == 3 ? FileStatus::TooLarge : FileStatus::Done) << i;
        EXPECT_EQ(file.change.count, i);
    }
    EXPECT_EQ(calls.load(), 100);
}

TEST(FilePipeline, StopsEarlyWithoutPreparingEverything)
{
    std::atomic<int> calls = 0;
    {
        FilePipeline<PreparedFile> pipeline(100000, [&](qsizetype) {
            ++calls;
            return PreparedFile{FileStatus::Done, {}, {}, {}, {}, {}};
        });
        pipeline.take(0);
        pipeline.take(1);
    }
    EXPECT_LT(calls.load(), 100);
}

} // namespace
