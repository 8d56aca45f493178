#pragma once

// The operating system's version as a Windows program that declares support up to Windows 10
// sees it: 6.1 on Windows 7, 10.0 on Windows 10 and 11. Other systems report 10.0, the version
// whose features (the custom title bar) they stand in for.
struct OsVersion
{
    int major;
    int minor;
};

OsVersion OperatingSystemVersion();
