#include "platform/system/SystemRegistry.h"

#include <windows.h>

#include <string>

namespace {

class WindowsRegistry final : public RegistryReader
{
public:
    RegistryDword ReadDword(const QString &key, const QString &name) override
    {
        // Outer backslashes are not part of a Win32 sub-key path.
        QString subKey = key;
        while (subKey.endsWith(u'\\'))
            subKey.chop(1);
        while (subKey.startsWith(u'\\'))
            subKey.remove(0, 1);
        const std::wstring wideKey = subKey.toStdWString();
        const std::wstring wideName = name.toStdWString();

        DWORD data = 0;
        DWORD size = sizeof(data);
        // RRF_RT_REG_DWORD makes any other type fail with ERROR_UNSUPPORTED_TYPE.
        const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, wideKey.c_str(), wideName.c_str(),
                                            RRF_RT_REG_DWORD, nullptr, &data, &size);
        if (status == ERROR_SUCCESS)
            return {RegistryDword::Status::Found, data};
        if (status == ERROR_UNSUPPORTED_TYPE)
            return {RegistryDword::Status::WrongType};
        // Missing, or not readable by this user: either way there is nothing to use.
        return {};
    }
};

} // namespace

std::unique_ptr<RegistryReader> MakeSystemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}
