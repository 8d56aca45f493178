#pragma once

// A caption size that follows the button's width, within bounds.
struct CButtonFontAutoSize
{
    bool operator==(const CButtonFontAutoSize &) const = default;

    bool Enabled = false;
    int Max = 0; // -1: no bound
    int Min = 0; // -1: no bound
};
