/*
 * Stops the worker threads and hints before the members are destroyed.
 */
#include "app/AppEnvironment.h"

#include "platform/system/WorkerThread.h"
#include "platform/window/HintWindow.h"

AppEnvironment::AppEnvironment() = default;

AppEnvironment::~AppEnvironment()
{
    WorkerThread::CloseAll();
    EndHintMachinery();
}
