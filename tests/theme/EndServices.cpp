/*
 * Hands EndAfterTests a teardown that ends the theme manager before the registry readers.
 */
#include "platform/system/Registry.h"
#include "support/EndAfterTests.h"
#include "theme/ThemeManager.h"

namespace {

[[maybe_unused]] const bool ended = EndAfterTests([] {
    EndThemeManager();
    EndRegistryReaders();
});

} // namespace
