#pragma once

#include "button/MPersistent.h"

// The bar along the bottom of the button.
class CButtonUnderLine : public TMPersistent
{
public:
    using TMPersistent::TMPersistent;

    int UnderLineThicknes() const { return FUnderThick; }
    bool Enable() const { return FUnderLn; }
    bool UnderLineRound() const { return FUnderLnRound; }

    // Each stores, then redraws the owner.
    void SetUline(bool Value);
    void SetULRound(bool Value);
    void SetUlThick(int Value);

private:
    friend class CButton; // the constructor and the presets write the fields without drawing

    int FUnderThick = 0;
    bool FUnderLn = false;
    bool FUnderLnRound = false;
};
