/*
 * Converts through the Windows code page calls. Each direction calls twice, first without a buffer
 * to learn the length, then to fill a buffer of exactly that size.
 */
#include "platform/system/TextCodec.h"

#include <windows.h>

QString decodeAnsi(QByteArrayView bytes)
{
    // Windows treats a length of zero as an error, so empty input is answered here.
    if (bytes.isEmpty())
        return {};
    const int size = int(bytes.size());
    const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    QString text(units, Qt::Uninitialized);
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, reinterpret_cast<wchar_t *>(text.data()), units);
    return text;
}

std::optional<QByteArray> encodeAnsi(QStringView text)
{
    if (text.isEmpty())
        return QByteArray();
    const auto units = reinterpret_cast<const wchar_t *>(text.utf16());
    const int size = int(text.size());
    BOOL usedDefault = FALSE;
    const int bytes =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units, size, nullptr, 0, nullptr, &usedDefault);
    // The text is not empty here, so zero bytes means the call failed.
    if (bytes == 0 || usedDefault)
        return std::nullopt;
    QByteArray encoded(bytes, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units, size, encoded.data(), bytes, nullptr, nullptr);
    return encoded;
}

QString ansiCodePageName()
{
    return GetACP() == 1252 ? QStringLiteral("Windows-1252") : QStringLiteral("code page %1").arg(GetACP());
}
