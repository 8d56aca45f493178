#include "app/core/FileText.h"

#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

} // namespace

QString DecodeByMark(const QByteArray &bytes)
{
    if (bytes.startsWith(utf8Mark))
        return decodeUtf8Lenient(QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(QByteArrayView(bytes).sliced(2), Utf16Order::LittleEndian);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(QByteArrayView(bytes).sliced(2), Utf16Order::BigEndian);
    return decodeAnsi(bytes);
}

FileText LoadFileText(const QString &path)
{
    FileText result;
    QByteArray bytes;
    // A failed read is tried once more, as the second attempt; the bytes of a good read are the same
    // for both attempts.
    if (!readWholeFile(path, bytes, result.reason) && !readWholeFile(path, bytes, result.reason))
        return result;
    const QByteArrayView body = bytes.startsWith(utf8Mark) ? QByteArrayView(bytes).sliced(3) : bytes;
    if (auto text = decodeUtf8Strict(body))
        result.text = std::move(*text);
    else
        result.text = DecodeByMark(bytes);
    result.loaded = true;
    return result;
}

QByteArray EncodeForWriting(const QString &text)
{
    return utf8Mark + encodeUtf8(text);
}
