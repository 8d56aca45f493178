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
    return std::count_if(files.begin(), files.end(),
                         [](const PlannedFile &file) { return file.leftOut.size() < file.occurrences; });
}
