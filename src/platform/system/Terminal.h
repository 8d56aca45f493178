#pragma once

// Standard error goes to a terminal (not a file or a pipe), so a progress line can be redrawn in place.
bool standardErrorIsTerminal();

// Standard output goes to a terminal, which shows colour codes as colours.
bool standardOutputIsTerminal();
