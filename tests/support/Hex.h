#pragma once

#include "platform/system/Colors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <iomanip>
#include <ostream>
#include <string>

// Wraps a colour so that a failed comparison prints it in hex.
struct HexColor
{
    TColor value;
    friend bool operator==(HexColor, HexColor) = default;
    friend std::ostream &operator<<(std::ostream &os, HexColor c)
    {
        return os << "0x" << std::hex << std::uppercase << std::setw(6) << std::setfill('0')
                  << static_cast<std::uint32_t>(c.value) << std::dec << std::nouppercase;
    }
};

#define EXPECT_COLOR(actual, expected) EXPECT_EQ(HexColor{actual}, HexColor{expected})

// Bytes as two-digit hex numbers separated by spaces, so that a failed comparison shows them.
inline std::string hexBytes(QByteArrayView bytes)
{
    return bytes.toByteArray().toHex(' ').toStdString();
}
