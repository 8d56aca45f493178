#include "app/AppEnvironment.h"
#include "platform/system/ProgramLanguage.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The window's tests run inside the program's environment, made after the application object and
// ended before it, as the program runs: its end closes the animation runs and the hint machinery
// that the tests' windows started. They speak the language the program speaks in the tests' locale
// (C, which ctest sets: English).
class ProgramEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        language.emplace();
        environment.emplace();
    }
    void TearDown() override
    {
        environment.reset();
        language.reset();
    }

private:
    std::optional<ProgramLanguage> language;
    std::optional<AppEnvironment> environment;
};

[[maybe_unused]] const auto *const registered = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

} // namespace
