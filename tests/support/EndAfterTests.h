#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <utility>

// Registers end to run once after the last test, while the test program's application object
// still exists: the services that the tests started lazily are ended there, as a program ends
// them before its application object goes. Call it from a namespace-scope initialiser.
inline bool EndAfterTests(std::function<void()> end)
{
    class Ending final : public ::testing::Environment
    {
    public:
        explicit Ending(std::function<void()> end) : FEnd(std::move(end)) {}
        void TearDown() override { FEnd(); }

    private:
        std::function<void()> FEnd;
    };
    ::testing::AddGlobalTestEnvironment(new Ending(std::move(end)));
    return true;
}
