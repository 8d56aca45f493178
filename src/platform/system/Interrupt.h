#pragma once

// Ctrl-C and requests to terminate (SIGINT, SIGTERM) for the command line. Once caught, the first
// one only records that the program is to stop, so that a run can end between two files; a second
// one ends the program at once.
void catchInterrupts();

// The signal that asked the program to stop, or 0.
int interruptSignal();
