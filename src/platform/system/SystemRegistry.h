#pragma once

#include "platform/system/RegistryReader.h"

// The system's own settings as registry values: the Windows registry on Windows; on Linux the
// desktop's appearance settings, which answer for "AppsUseLightTheme" and "AccentColor" only.
RegistryReader &SystemRegistry();

// Lets go of the system's settings (on Linux the desktop's bus objects, which must go while the
// application object still exists); the next read starts afresh.
void EndSystemRegistry();
