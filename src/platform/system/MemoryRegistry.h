#pragma once

#include "platform/system/Registry.h"

#include <QHash>

// An in-memory backend for tests: install it with SetRegistryReader and set values as needed.
class MemoryRegistry final : public RegistryReader
{
public:
    void Set(const QString &key, const QString &name, std::uint32_t value);
    void SetWrongType(const QString &key, const QString &name);
    void Remove(const QString &key, const QString &name);

    RegistryDword ReadDword(const QString &key, const QString &name) override;
    // Reads so far, so tests can tell how often a caller went to the registry.
    int ReadCount() const { return FReadCount; }

private:
    QHash<QString, RegistryDword> FValues;
    int FReadCount = 0;
};

// Installs a reader for the lifetime of a scope and restores the system's afterwards.
class ScopedRegistryReader
{
public:
    explicit ScopedRegistryReader(RegistryReader &reader) { SetRegistryReader(&reader); }
    ~ScopedRegistryReader() { SetRegistryReader(nullptr); }
    ScopedRegistryReader(const ScopedRegistryReader &) = delete;
    ScopedRegistryReader &operator=(const ScopedRegistryReader &) = delete;
};
