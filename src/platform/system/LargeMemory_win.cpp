/*
 * Does nothing here: the buffer simply keeps its ordinary pages.
 */
#include "platform/system/LargeMemory.h"

void preferLargePages(char *, qsizetype) {}
