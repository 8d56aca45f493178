#pragma once

#include "button/ButtonEnums.h"
#include "button/MPersistent.h"
#include "platform/system/Colors.h"

// A colour per state: the common part of the button's colour groups.
class CButtonStateColors : public TMPersistent
{
public:
    explicit CButtonStateColors(QObject *AOwner = nullptr) : TMPersistent(AOwner) {}
    bool Paint() const { return PaintOwner(); }

    // The colour of `state`; white for a value outside the three.
    TColor OfState(CButtonState state) const;

    TColor Enter = 0;
    TColor Leave = 0;
    TColor Down = 0;
};
