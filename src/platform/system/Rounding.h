#pragma once

#include <cmath>

// Rounds to the nearest integer, an exact half to the even neighbour: the program's rule for turning
// real values into integers.
inline int roundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}
