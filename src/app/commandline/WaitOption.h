#pragma once

#include "app/commandline/CommandLine.h"

#include <QCommandLineOption>
#include <optional>

// --wait, which the commands that write files share: how long a file another program holds is
// waited for, and what is said meanwhile.
QCommandLineOption WaitOption();
// The option's value in milliseconds, or nothing when it is no number of seconds in range.
std::optional<qint64> WaitMilliseconds(const QString &seconds);
QString WaitProblem();
// Tells on io.err that path is waited for.
void TellWaiting(const CommandLineIo &io, const QString &path, qint64 waitMs);
