#pragma once

#include <QCoreApplication>

// The window's own texts (captions, buttons, menus, the run's details), translated in one context:
// WindowText::tr("Replace").
struct WindowText
{
    Q_DECLARE_TR_FUNCTIONS(WindowText)
};
