#include "app/core/FilePipeline.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

// Results come back in list order; deferred files are prepared by the taker; stopping early ends
// the workers without taking the rest.
TEST(FilePipeline, HandsOverInOrderAndPreparesDeferredFilesOnTake)
{
    std::atomic<int> calls = 0;
    FilePipeline pipeline(100, [&](qsizetype index, bool mayDefer) {
        ++calls;
        PreparedFile file;
        if (index % 7 == 3 && mayDefer) {
            file.status = ReadStatus::TooLarge;
            return file;
        }
        file.status = ReadStatus::Read;
        file.change.count = index;
        return file;
    });
    for (qsizetype i = 0; i < 100; ++i) {
        const PreparedFile file = pipeline.take(i);
        ASSERT_EQ(file.status, ReadStatus::Read) << i;
        EXPECT_EQ(file.change.count, i);
    }
    EXPECT_GE(calls.load(), 100);
}

TEST(FilePipeline, StopsEarlyWithoutPreparingEverything)
{
    std::atomic<int> calls = 0;
    {
        FilePipeline pipeline(100000, [&](qsizetype, bool) {
            ++calls;
            return PreparedFile{ReadStatus::Read, {}, {}, {}};
        });
        pipeline.take(0);
        pipeline.take(1);
    }
    EXPECT_LT(calls.load(), 100);
}

} // namespace
