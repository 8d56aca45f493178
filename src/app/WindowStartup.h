#pragma once

// Runs the program with its window: creates the application and the window (as Form1), shows it
// and handles events until the window is closed. Returns the program's exit code.
int RunWindow(int &argc, char **argv);
