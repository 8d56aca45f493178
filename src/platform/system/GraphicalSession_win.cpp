#include "platform/system/GraphicalSession.h"

bool graphicalSessionAvailable()
{
    return true; // every Windows session has a desktop
}
