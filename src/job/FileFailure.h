#pragma once

#include <QString>

// Why a run stopped on a file: what was being done, to which file, and the system's reason. Every
// error a run reports is one, so each names the file, what failed and why.
struct FileFailure
{
    enum class Operation
    {
        Open,       // reading the file
        Decode,     // decoding its bytes
        KeepForm,   // writing its new text in the file's own encoding
        Create,     // starting its replacement
        Replace,    // it kept changing while it was being replaced
        OpenFolder, // listing a folder
        Journal,    // keeping its original for undo, before it is replaced
        Restore,    // putting its original back (undo)
        Search,     // searching its text (a pattern ran away)
        AskGit,     // asking git which files of a folder it ignores
        Write,      // writing or flushing its new content
    };
    Operation operation;
    QString path;
    QString reason;

    // The error as it is shown first: `Cannot open file "<path>". <reason>.`, or for a write
    // "Stream write error".
    QString message() const;
    // What message leaves out ("File: <path>" and "Reason: <reason>" lines for a write), or "".
    QString details() const;
};
