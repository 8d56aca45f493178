#pragma once

#include <QIODevice>
#include <QStringList>
#include <QTextStream>
#include <functional>

// `quorvel replace [options]`: the replacement job without a window; `quorvel apply PLAN`: what a
// preview of it planned.

// Where the command line writes and how it tells time; tests substitute all of it.
struct CommandLineIo
{
    QTextStream &out;
    QTextStream &err;
    bool errIsTerminal = false;                // a progress line may be redrawn on err
    std::function<qint64()> clockMs = {};      // milliseconds from any fixed point
    bool colourOut = false;                    // out is a terminal that shows colour codes
    std::function<int()> interruptSignal = {}; // the signal that asked the program to stop, or 0
    QIODevice *in = nullptr;                   // standard input, for a file list read from it
};

enum CommandLineExit : int
{
    ExitSuccess = 0, // every listed path was searched and every change written
    ExitStopped = 1, // the run stopped on a file (the files before it written); the error was printed
    ExitUsage = 2,   // the arguments were wrong, or the plan to apply
    ExitSkipped = 3, // the run went through, but some paths were skipped; each was named
    // 128 + the signal's number: a signal (SIGINT 130, SIGTERM 143) ended the run between two files
};

// Whether the program's first argument asks for the command line (replace, apply, or an option such
// as --help) rather than naming a folder or file to open the window on.
bool IsCommand(const QString &firstArgument);

// arguments as QCoreApplication::arguments() gives them, the program first.
int RunCommandLine(const QStringList &arguments, const CommandLineIo &io);
