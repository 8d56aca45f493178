/*
 * Derives a plan's totals and paths afresh from its file list on each call.
 */
#include "job/ReplacePlan.h"

#include <algorithm>
#include <numeric>

qsizetype ReplacePlan::occurrences() const
{
    return std::accumulate(
        files.begin(), files.end(), qsizetype(0),
        [](qsizetype sum, const PlannedFile &file) { return sum + file.occurrences - file.leftOut.size(); });
}

qsizetype ReplacePlan::filesWritten() const
{
    // A file with 3 occurrences counts with 2 left out, not with 3.
    return std::count_if(files.begin(), files.end(),
                         [](const PlannedFile &file) { return file.leftOut.size() < file.occurrences; });
}

QStringList ReplacePlan::paths() const
{
    QStringList paths;
    paths.reserve(files.size());
    // Order must match files: the run pairs each path with its planned file by index.
    for (const PlannedFile &file : files)
        paths.append(file.path);
    return paths;
}
