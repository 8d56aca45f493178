#pragma once

#include "platform/system/RegistryReader.h"

// Reads through the backend in force: a reader installed with SetRegistryReader, else the INI file
// named by the environment variable QUORVEL_REGISTRY, else the system's own settings.
RegistryDword ReadRegistryDword(const QString &key, const QString &name);

// Lets go of the file and system readers; the next read starts afresh. Call it while the
// application object still exists.
void EndRegistryReaders();

// Puts reader in front of every other backend until called again with nullptr. For tests; the
// caller keeps ownership.
void SetRegistryReader(RegistryReader *reader);
