/*
 * Asks the C runtime whether stderr is a character device.
 */
#include "platform/Terminal.h"

#include <io.h>
#include <stdio.h>

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}
