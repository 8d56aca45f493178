#include "app/AppEnvironment.h"

#include "button/AccentColor.h"
#include "platform/system/Registry.h"
#include "platform/system/WorkerThread.h"
#include "platform/window/HintWindow.h"
#include "theme/ThemeManager.h"

AppEnvironment::AppEnvironment()
{
    ThemeManager();
}

AppEnvironment::~AppEnvironment()
{
    WorkerThread::CloseAll();
    EndHintMachinery();
    EndThemeManager();
    EndAccentCache();
    EndRegistryReaders();
}
