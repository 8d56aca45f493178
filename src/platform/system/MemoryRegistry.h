#pragma once

#include "platform/system/RegistryReader.h"

#include <QHash>

// An in-memory backend for tests: hand it to what reads the settings and set values as needed.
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
