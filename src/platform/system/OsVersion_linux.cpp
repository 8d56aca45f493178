/*
 * Answers with a fixed 10.0, asking the system nothing.
 */
#include "platform/system/OsVersion.h"

OsVersion OperatingSystemVersion()
{
    return {10, 0};
}
