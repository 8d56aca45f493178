#pragma once

#include <QString>
#include <QTextStream>

// Writes the change of one file as a unified diff: "--- path" and "+++ path", then each stretch of
// changed lines with up to three lines of context around it, under an "@@ -start,count +start,count @@"
// line. Lines are split where the job splits them (CR LF, CR or LF; no empty line after a final break)
// and written with LF, so only changes of the text show. With colour, the lines carry the colours
// terminals show diffs in. Nothing is written when before and after have the same lines.
void WriteUnifiedDiff(QTextStream &out, const QString &path, const QString &before, const QString &after,
                      bool colour);
