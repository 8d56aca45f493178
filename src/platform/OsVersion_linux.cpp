/*
 * Answers with the constant {10, 0} without asking the system.
 */
#include "platform/OsVersion.h"

OsVersion OperatingSystemVersion()
{
    return {10, 0};
}
