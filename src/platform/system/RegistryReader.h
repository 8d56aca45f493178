#pragma once

#include <QString>
#include <cstdint>

// One 32-bit value read from the current user's settings hive.
struct RegistryDword
{
    enum class Status
    {
        Found,
        Missing,   // the key or the value does not exist
        WrongType, // the value exists but is not a 32-bit number
    };
    Status status = Status::Missing;
    std::uint32_t value = 0;

    friend bool operator==(const RegistryDword &, const RegistryDword &) = default;
};

// A read-only backend. Keys are paths such as "Software\\Microsoft\\Windows\\DWM\\" (the outer
// backslashes are optional); keys and value names compare case-insensitively, as on Windows.
class RegistryReader
{
public:
    virtual ~RegistryReader() = default;
    virtual RegistryDword ReadDword(const QString &key, const QString &name) = 0;
};

// The canonical spelling of a value's full path, for backends that keep values by path:
// lower case, single backslashes, no outer backslashes.
QString RegistryValuePath(const QString &key, const QString &name);
