#include "job/FileFailure.h"

#include <iterator>

QString FileFailure::message() const
{
    // The message of the file stream this error stands for; details() names the file.
    if (operation == Operation::Write)
        return QStringLiteral("Stream write error");
    static const char *const what[] = {
        "Cannot open file",   "Cannot decode file",  "Cannot keep the encoding of file",
        "Cannot create file", "Cannot replace file", "Cannot open folder"}; // up to Write
    static_assert(std::size(what) == size_t(Operation::Write));
    QString message = QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what[int(operation)]), path, reason);
    if (!message.endsWith(u'.'))
        message += u'.';
    return message;
}

QString FileFailure::details() const
{
    if (operation != Operation::Write)
        return {};
    return QStringLiteral("File: %1\nReason: %2").arg(path, reason);
}
