#pragma once

#include "platform/system/RegistryReader.h"

#include <memory>

class RegistryFile;

// The program's settings registry: the INI file named by the environment variable
// QUORVEL_REGISTRY when it names one, else the system's own settings. The variable is looked up
// on every read, so pointing it elsewhere takes effect at once. Each backend is made on its first
// read; make and destroy the registry while the application object exists.
class Registry final : public RegistryReader
{
public:
    Registry();
    ~Registry() override;
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    RegistryDword ReadDword(const QString &key, const QString &name) override;

private:
    std::unique_ptr<RegistryFile> FFile;
    std::unique_ptr<RegistryReader> FSystem;
};
