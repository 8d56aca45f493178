/*
 * Chooses the backend anew for each read and keeps both for later reads.
 */
#include "platform/system/Registry.h"

#include "platform/system/RegistryFile.h"
#include "platform/system/SystemRegistry.h"

// Defined here because the header only declares RegistryFile, and unique_ptr needs the complete
// type to delete it.
Registry::Registry() = default;
Registry::~Registry() = default;

RegistryDword Registry::ReadDword(const QString &key, const QString &name)
{
    const QString path = qEnvironmentVariable("QUORVEL_REGISTRY");
    if (!path.isEmpty()) {
        if (!FFile || FFile->Path() != path)
            FFile = std::make_unique<RegistryFile>(path);
        return FFile->ReadDword(key, name);
    }
    if (!FSystem)
        FSystem = MakeSystemRegistry();
    return FSystem->ReadDword(key, name);
}
