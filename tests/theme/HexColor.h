#pragma once

#include "platform/Colors.h"

#include <iomanip>
#include <ostream>

// Wraps a colour so that a failed comparison prints it in hex.
struct HexColor
{
    TColor value;
    friend bool operator==(HexColor, HexColor) = default;
    friend std::ostream &operator<<(std::ostream &os, HexColor c)
    {
        return os << "0x" << std::hex << std::uppercase << std::setw(6) << std::setfill('0')
                  << static_cast<std::uint32_t>(c.value) << std::dec;
    }
};
