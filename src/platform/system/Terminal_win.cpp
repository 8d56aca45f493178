#include "platform/system/Terminal.h"

#include <io.h>
#include <stdio.h>

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

bool standardOutputIsTerminal()
{
    return _isatty(_fileno(stdout)) != 0;
}

// The Windows stand-in leaves its standard streams as they are.
void openClosedStandardStreams() {}
