/*
 * Hands EndAfterTests, during static initialisation, a callback that closes worker threads first.
 */
#include "platform/system/WorkerThread.h"
#include "platform/window/HintWindow.h"
#include "support/EndAfterTests.h"

namespace {

[[maybe_unused]] const bool ended = EndAfterTests([] {
    WorkerThread::CloseAll();
    EndHintMachinery();
});

} // namespace
