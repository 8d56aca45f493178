#pragma once

#include "platform/system/Colors.h"

// The current RGB value of the system colour with the given Windows index.
TColor systemColorRGB(int index);
