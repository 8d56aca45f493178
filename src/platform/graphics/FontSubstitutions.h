#pragma once

// Registers the families that stand in for the Windows fonts the program names ("Segoe UI",
// "Segoe UI Semibold", "Tahoma" and the two icon fonts). The program calls it once at start-up,
// after the application object exists.
void InstallFontSubstitutions();
