/*
 * Hands EndRegistryReaders to EndAfterTests while static variables are initialised.
 */
#include "platform/system/Registry.h"
#include "support/EndAfterTests.h"

namespace {

[[maybe_unused]] const bool ended = EndAfterTests(&EndRegistryReaders);

} // namespace
