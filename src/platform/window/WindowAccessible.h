#pragma once

// What assistive technology sees of the platform's windows: a form is a frame named by its title,
// and a custom title bar's panel is a title bar holding its minimise and close buttons as buttons
// that can be pressed. Registers with Qt's accessibility once; TForm's and TitleBarPanel's
// constructors call it.
void InstallWindowAccessibility();
