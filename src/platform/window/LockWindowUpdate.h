#pragma once

class QWidget;

// Suspends drawing of one window, or with nullptr resumes the window suspended before; one window
// at a time, as the window system allows. False when another window is already suspended.
bool LockWindowUpdate(QWidget *window);
