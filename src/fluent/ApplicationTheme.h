#pragma once

#include "platform/system/Colors.h"

#include <QPalette>

// What the platform draws itself (pop-up menus, the file dialogs, message boxes, check boxes,
// scroll bars and Qt's own tooltips) in the theme's colours: the light or the dark background,
// interior and text of the theme, and its accent for selections and links.
QPalette ThemePalette(bool Dark, TColor Accent);

// Gives the application the theme's palette, under the Fusion style (with the edges and focus
// rings of FXControlStyle), which draws with the palette alone. Widgets keep the colours they set
// themselves, so the form, its labels, boxes, lists, title bar and buttons stay exactly as the
// theme colours them.
void ApplyApplicationTheme(bool Dark, TColor Accent);
