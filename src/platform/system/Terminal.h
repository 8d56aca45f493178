#pragma once

// Standard error goes to a terminal (not a file or a pipe), so a progress line can be redrawn in place.
bool standardErrorIsTerminal();

// Standard output goes to a terminal, which shows colour codes as colours.
bool standardOutputIsTerminal();

// Opens the null device on standard input, output and error where they are closed, so that no file
// the program opens takes their numbers (and gets what is meant for them). First thing in main.
void openClosedStandardStreams();
