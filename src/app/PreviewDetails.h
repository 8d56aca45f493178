#pragma once

#include "job/ReplacePlan.h"
#include "job/TextSearch.h"

#include <QList>
#include <QString>

// What the preview shows of one planned file when it is opened, read again from disk: each
// occurrence on its line, and the file's change as a unified diff. Made on a worker thread.

// One occurrence on its line: the line as it is and as it would be with only this occurrence
// replaced, each with the changed stretch marked. Long lines are cut around the occurrence, and line
// breaks inside an occurrence are shown as "⏎".
struct OccurrenceLine
{
    qsizetype line = 0; // from 1
    QString before;
    qsizetype beforeAt = 0, beforeLength = 0;
    QString after;
    qsizetype afterAt = 0, afterLength = 0;
};

struct FileDetails
{
    bool stale = false;               // the file is no longer as previewed: nothing else is given
    QString error = {};               // it could not be read (the system's reason) or searched
    QList<OccurrenceLine> lines = {}; // every occurrence, ticked or not (LoadOccurrenceLines)
    QString diff = {};                // the change, occurrences left out kept as they are (LoadDiff)
};

// The occurrences of file as plan finds them, or its diff as plan replaces in it: each reads the
// file again and makes only its own part.
FileDetails LoadOccurrenceLines(const ReplacePlan &plan, const PlannedFile &file);
FileDetails LoadDiff(const ReplacePlan &plan, const PlannedFile &file);

// The occurrence lines of text, each with what search puts in its place.
QList<OccurrenceLine> OccurrenceLines(const QString &text, const QList<TextSearch::Occurrence> &occurrences,
                                      const TextSearch &search);
