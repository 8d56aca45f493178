#include "platform/GraphicalSession.h"

bool graphicalSessionAvailable()
{
    return true; // every Windows session has a desktop
}
