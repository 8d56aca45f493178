/*
 * Hands the process's arguments to RunWindow and exits with the code it returns.
 */
#include "app/WindowStartup.h"

int main(int argc, char **argv)
{
    return RunWindow(argc, argv);
}
