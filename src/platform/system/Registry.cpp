#include "platform/system/Registry.h"

#include "platform/system/RegistryFile.h"
#include "platform/system/SystemRegistry.h"

#include <memory>

namespace {

RegistryReader *injectedReader = nullptr;
std::unique_ptr<RegistryFile> file;

RegistryReader &activeReader()
{
    if (injectedReader)
        return *injectedReader;
    // Looked up on every read so that pointing the variable elsewhere takes effect at once.
    const QString path = qEnvironmentVariable("QUORVEL_REGISTRY");
    if (path.isEmpty())
        return SystemRegistry();
    if (!file || file->Path() != path)
        file = std::make_unique<RegistryFile>(path);
    return *file;
}

} // namespace

RegistryDword ReadRegistryDword(const QString &key, const QString &name)
{
    return activeReader().ReadDword(key, name);
}

void EndRegistryReaders()
{
    file.reset();
    EndSystemRegistry();
}

void SetRegistryReader(RegistryReader *reader)
{
    injectedReader = reader;
}
