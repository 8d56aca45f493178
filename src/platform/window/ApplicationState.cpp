/*
 * Answers from a process-wide override while one is set, and otherwise from Qt's current
 * application state.
 */
#include "platform/window/ApplicationState.h"

#include <QGuiApplication>

namespace {
std::optional<bool> activeOverride;
}

bool IsApplicationActive()
{
    if (activeOverride)
        return *activeOverride;
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void SetApplicationActiveOverride(std::optional<bool> active)
{
    activeOverride = active;
}
