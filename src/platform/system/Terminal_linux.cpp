/*
 * Tells whether output streams are terminals and fills closed standard descriptors.
 */
#include "platform/system/Terminal.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool standardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

bool standardOutputIsTerminal()
{
    return isatty(STDOUT_FILENO) == 1;
}

void openClosedStandardStreams()
{
    // open takes the lowest free number: the closed stream's.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // Going upwards keeps lower numbers taken, so open must return fd itself; another number
        // or -1 ends the attempt.
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF && open("/dev/null", O_RDWR) != fd)
            return;
    }
}
