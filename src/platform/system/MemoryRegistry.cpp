/*
 * Keeps the values in a hash under RegistryValuePath(key, name), the path that setting, removing
 * and reading all build the same way.
 */
#include "platform/system/MemoryRegistry.h"

void MemoryRegistry::Set(const QString &key, const QString &name, std::uint32_t value)
{
    FValues.insert(RegistryValuePath(key, name), {RegistryDword::Status::Found, value});
}

void MemoryRegistry::SetWrongType(const QString &key, const QString &name)
{
    FValues.insert(RegistryValuePath(key, name), {RegistryDword::Status::WrongType});
}

void MemoryRegistry::Remove(const QString &key, const QString &name)
{
    FValues.remove(RegistryValuePath(key, name));
}

RegistryDword MemoryRegistry::ReadDword(const QString &key, const QString &name)
{
    ++FReadCount;
    // A value that was not set, or was removed, comes back as a default-constructed RegistryDword,
    // and the read still counts.
    return FValues.value(RegistryValuePath(key, name));
}
