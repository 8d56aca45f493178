#pragma once

#include <QtGlobal>

// Asks the system to back a large buffer that is about to be filled with large pages, where it
// can: filling fresh memory a small page at a time costs more than reading a file into it.
void preferLargePages(char *data, qsizetype size);
