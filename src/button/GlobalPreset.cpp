/*
 * Defines the program-wide preset values: syncing off, fluent kind, blue.
 */
#include "button/GlobalPreset.h"

bool GlobalSync = false;
CButtonPreset gspreset = CButtonPreset::cbprFluent;
TColor gspresetcolor = clBlue;
