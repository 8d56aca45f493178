#pragma once

#include "button/ButtonEnums.h"
#include "platform/system/Colors.h"

// Global preset shared by all buttons; the program itself never changes these.
extern bool GlobalSync;
extern CButtonPreset gspreset;
extern TColor gspresetcolor;
