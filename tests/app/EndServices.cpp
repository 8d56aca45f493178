#include "app/AppEnvironment.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The window's tests run inside the program's environment, made after the application object and
// ended before it, as the program runs: its end closes the animation runs and the hint machinery
// that the tests' windows started.
class ProgramEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override { environment.emplace(); }
    void TearDown() override { environment.reset(); }

private:
    std::optional<AppEnvironment> environment;
};

[[maybe_unused]] const auto *const registered = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

} // namespace
