/*
 * Holds the underline's switch, rounding and thickness as plain values, starting with no
 * underline.
 */
#pragma once

// The bar along the bottom of the button.
class CButtonUnderLine
{
public:
    int UnderLineThicknes() const { return FUnderThick; }
    bool Enable() const { return FUnderLn; }
    bool UnderLineRound() const { return FUnderLnRound; }

    void SetUline(bool Value) { FUnderLn = Value; }
    void SetULRound(bool Value) { FUnderLnRound = Value; }
    void SetUlThick(int Value) { FUnderThick = Value; }

    // Compares all three values, so two groups that are both switched off still differ if their
    // thickness differs.
    bool operator==(const CButtonUnderLine &) const = default;

private:
    int FUnderThick = 0;
    bool FUnderLn = false;
    bool FUnderLnRound = false;
};
