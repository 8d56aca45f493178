#pragma once

#include <QStringList>

// Runs the program with its window: creates the application, its services and the window, puts the
// folders and files named on the command line into its lists, shows it and handles events until the
// window is closed. Returns the program's exit code; without a graphical session it says so on
// standard error and returns 2 without a window, and so it does for an unknown word. Paths that
// are neither a folder nor a file are left out, and the window says which they were: started from
// a launcher, nobody reads standard error.
int RunWindow(int &argc, char **argv);

// What the arguments after the program name name, as absolute paths.
struct StartPaths
{
    QStringList paths;   // folders and files, for the window's lists
    QStringList missing; // paths that are neither a folder nor a file
    // The first argument that is not there and names no folder ("frobnicate"): most likely a
    // mistyped command, which is a usage error rather than a window.
    QString unknownWord;
};
StartPaths NamedPaths(const QStringList &arguments);
