#pragma once

#include "platform/Colors.h"

// The current RGB value of the system colour with the given Windows index.
TColor systemColorRGB(int index);
