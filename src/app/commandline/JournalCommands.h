#pragma once

#include "app/commandline/CommandLine.h"

// `quorvel undo [RUN] [--force]` and `quorvel history`: the undo journal on the command line.
// arguments as RunCommandLine takes them, the command itself removed.
int RunUndoCommand(const QStringList &arguments, const CommandLineIo &io);
int RunHistoryCommand(const QStringList &arguments, const CommandLineIo &io);
