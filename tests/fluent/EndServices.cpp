#include "platform/system/Registry.h"
#include "platform/system/WorkerThread.h"
#include "platform/window/HintWindow.h"
#include "support/EndAfterTests.h"
#include "theme/ThemeManager.h"

namespace {

[[maybe_unused]] const bool ended = EndAfterTests([] {
    WorkerThread::CloseAll();
    EndHintMachinery();
    EndThemeManager();
    EndRegistryReaders();
});

} // namespace
