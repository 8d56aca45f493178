#pragma once

#include <QString>

// Replaces the running program with the program called name that is installed with it, in the same
// process, with the same arguments and environment, so that one program can leave to another the
// libraries only that one needs. name is looked for beside the running program (a build folder),
// then in installedFolder, relative to the running program's folder. Returns only when neither
// could be started, saying why.
QString handOver(const char *name, const char *installedFolder, char **argv);
