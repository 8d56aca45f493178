#pragma once

#include <QString>

// Why a system call failed, in the system's words. exhausted: the process or the system ran out
// of descriptors or memory, which the next file would not escape either, so a run stops on it
// instead of skipping.
struct SystemError
{
    QString reason;
    bool exhausted = false;
};
