#pragma once

#include <optional>

// Whether this application is the active one (one of its windows has the focus). Offscreen
// test runs never have an active window, so they can force the answer.
bool IsApplicationActive();

// Forces IsApplicationActive to answer `active`; std::nullopt asks the platform again.
void SetApplicationActiveOverride(std::optional<bool> active);
