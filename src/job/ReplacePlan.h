#pragma once

#include "job/FileReplacer.h"
#include "job/FileSelection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a preview showed of one file, which applying the preview holds the file to.
struct PlannedFile
{
    QString path;
    QByteArray sha256 = {};        // of its bytes as previewed
    qsizetype occurrences = 0;     // found in them
    QList<qsizetype> leftOut = {}; // ordinals of the occurrences not to replace, ascending
};

// A preview to apply: the replacement it previewed and each file that would change, in the order
// it would be written.
struct ReplacePlan
{
    SearchSettings search = {};
    FileSelection selection = {}; // how the previewed files were taken
    QList<PlannedFile> files = {};

    // The occurrences the plan replaces, and the files it writes: those with any left to replace.
    qsizetype occurrences() const;
    qsizetype filesWritten() const;
    QStringList paths() const;
};
