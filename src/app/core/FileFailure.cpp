/*
 * Words a file error from its operation, path and reason; where message() is only the general
 * stream text, details() supplies the path and the reason.
 */
#include "app/core/FileFailure.h"

QString FileFailure::message() const
{
    const char *what = "";
    switch (operation) {
    case Operation::Open:
        what = "Cannot open file";
        break;
    case Operation::Decode:
        what = "Cannot decode file";
        break;
    case Operation::Create:
        what = "Cannot create file";
        break;
    case Operation::Replace:
        what = "Cannot replace file";
        break;
    case Operation::OpenFolder:
        what = "Cannot open folder";
        break;
    case Operation::Write:
        // The message of the file stream this error stands for; details() names the file.
        return QStringLiteral("Stream write error");
    }
    // One arg() call fills all three places, so a path that holds "%3" is not expanded again.
    QString message = QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), path, reason);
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
