#pragma once

// Whether a window can be shown: a display server is named, or the Qt platform is chosen explicitly
// (QT_QPA_PLATFORM), which then decides for itself.
bool graphicalSessionAvailable();
