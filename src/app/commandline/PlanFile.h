#pragma once

#include "job/ReplacePlan.h"

#include <QByteArray>
#include <QString>
#include <variant>

// A preview's plan as a file: JSON that a person or a script may read and edit before it is applied.
//
//   {
//       "quorvel_plan": 2,
//       "find": "colou?r", "with": "color", "kind": "regex",   (or "text")
//       "case_sensitive": false,
//       "form": "rewritten",             (or "keep-format", "keep-format=utf8-fallback")
//       "files": [{"path": "/home/me/docs/fence.txt", "sha256": "<64 hex digits>",
//                  "occurrences": 3, "left_out": [1]}]
//   }
//
// Removing an entry of files leaves that file alone; an ordinal in left_out (from 0, ascending) leaves
// that occurrence of the file as it is. The format's version is quorvel_plan: version 1 had no
// "kind" and searched for a literal text; a plan of a later version is refused rather than guessed at.

// The plan as the file holds it.
QByteArray PlanJson(const ReplacePlan &plan);

// The plan a file holds, or what is wrong with it, in the user's language and naming the entry
// ("files[2]: ..."). Every entry is checked before any is taken, so that a plan with a mistake
// writes nothing.
std::variant<ReplacePlan, QString> PlanFromJson(const QByteArray &json);
