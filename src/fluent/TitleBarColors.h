#pragma once

#include "platform/system/Colors.h"

class TForm;

// Gives the form's custom title bar its twelve colours from the window's background and text
// colours: hover moves a colour half a step (15) and pressing or an inactive window a whole step
// (30), darker for a light colour (lightness 100 or more) and lighter for a dark one.
void PrepareCustomTitleBar(TForm &TitleBar, TColor Background, TColor Foreground);
