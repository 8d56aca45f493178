#pragma once

#include "platform/system/TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A text as a file holds it in each form the job reads: nothing where the form cannot hold it.
struct EncodedForm
{
    const char *name;
    std::optional<QByteArray> bytes;
};

inline QList<EncodedForm> EncodedForms(const QString &text)
{
    return {
        {"UTF-8", encodeUtf8(text)},
        {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBF") + encodeUtf8(text)},
        {"UTF-16", QByteArray("\xFF\xFE", 2) + encodeUtf16(text, Utf16Order::LittleEndian)},
        {"Windows-1252", encodeAnsi(text)},
    };
}
