/*
 * Redraws the owner by casting across from QObject to PaintTarget; a null owner gives false as
 * well.
 */
#include "button/MPersistent.h"

bool TMPersistent::PaintOwner() const
{
    auto *target = dynamic_cast<PaintTarget *>(Owner);
    if (!target)
        return false;
    target->Paint();
    return true;
}
