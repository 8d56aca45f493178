#include "theme/SystemTheme.h"

#include "platform/system/OsVersion.h"
#include "theme/ColorArithmetic.h"

float GetNTKernelVersion()
{
    const OsVersion version = OperatingSystemVersion();
    return float(version.major + version.minor / 10.0L);
}

// A value of the wrong type counts as missing: these reads run ten times a second from a timer,
// where an error would reach nobody who could act on it.

bool GetAppsUseDarkTheme(RegistryReader &Settings)
{
    const RegistryDword light = Settings.ReadDword(PersonalizeKey, AppsUseLightThemeValue);
    return light.status == RegistryDword::Status::Found && light.value != 1;
}

TColor GetAccentColor(RegistryReader &Settings, bool brightencolor)
{
    const RegistryDword stored = Settings.ReadDword(DwmKey, AccentColorValue);
    const TColor color = stored.status == RegistryDword::Status::Found ? TColor(stored.value % 0xFF000000u)
                                                                       : DefaultAccentColor;
    return brightencolor ? ChangeColorLight(color, 50) : color;
}
