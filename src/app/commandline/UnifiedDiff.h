#pragma once

#include "job/ReplaceOptions.h"

#include <QString>
#include <QTextStream>

// Writes the change of one file as a unified diff: what changes of its form first, on a line of its
// own ("# path: gains a UTF-8 byte-order mark; ..."), then "--- path" and "+++ path", then each
// stretch of changed lines with up to three lines of context around it, under an
// "@@ -start,count +start,count @@" line. Lines are split where the job splits them (CR LF, CR or LF;
// no empty line after a final break) and written with LF, so that the text's changes show in the
// lines and its form's in the first line. With colour, the lines carry the colours terminals show
// diffs in. Nothing is written when before and after have the same lines.
void WriteUnifiedDiff(QTextStream &out, const FilePreview &file, bool colour);
