/*
 * Passes WorkerThread::CloseAll to EndAfterTests while the program's static objects are
 * initialised.
 */
#include "platform/system/WorkerThread.h"
#include "support/EndAfterTests.h"

namespace {

[[maybe_unused]] const bool ended = EndAfterTests(&WorkerThread::CloseAll);

} // namespace
