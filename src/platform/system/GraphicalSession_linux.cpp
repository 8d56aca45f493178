/*
 * Decides from three environment variables; one that is set but empty does not count.
 */
#include "platform/system/GraphicalSession.h"

#include <QtGlobal>

bool graphicalSessionAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
