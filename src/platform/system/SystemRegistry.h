#pragma once

#include "platform/system/RegistryReader.h"

#include <memory>

// The system's own settings as registry values: the Windows registry on Windows; on Linux the
// desktop's appearance settings, which answer for "AppsUseLightTheme" and "AccentColor" only (their
// bus objects must be made and destroyed while the application object exists).
std::unique_ptr<RegistryReader> MakeSystemRegistry();
