#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

// Runs the program with its window: creates the application, its services and the window, puts the
// folders and files named on the command line into its lists, shows it and handles events until the
// window is closed. Returns the program's exit code; without a graphical session, or when a name is
// neither a folder nor a file, it says so on standard error and returns 2 without a window.
int RunWindow(int &argc, char **argv);

// The folders and files that arguments names after the program, as absolute paths, for the window's
// lists. Nothing when one of them is neither a folder nor a file, which is then said on err.
std::optional<QStringList> StartPaths(const QStringList &arguments, QTextStream &err);
