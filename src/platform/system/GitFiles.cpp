/*
 * Holds what both platforms' listGitFiles share: the arguments they give git and the reading of
 * what it printed, either as paths or as one line of refusal.
 */
#include "platform/system/GitFiles.h"

#include "platform/system/TextCodec.h"

#include <QStandardPaths>

bool gitInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty();
}

QStringList gitListArguments()
{
    return {QStringLiteral("-c"),
            QStringLiteral("core.fsmonitor=false"),
            QStringLiteral("ls-files"),
            QStringLiteral("-z"),
            QStringLiteral("--cached"),
            QStringLiteral("--others"),
            QStringLiteral("--exclude-standard")};
}

GitListing readGitListing(bool succeeded, const QByteArray &output, const QByteArray &errors,
                          const QString &notStarted)
{
    if (!succeeded) {
        // Its first line is the refusal; what follows is advice on git's own settings.
        QString said = QString::fromLocal8Bit(errors).trimmed().section(u'\n', 0, 0);
        // "fatal: " is 7 characters long, so "fatal: not a git repository" becomes "not a git
        // repository".
        if (said.startsWith(QLatin1String("fatal: ")))
            said = said.mid(7);
        return {.paths = {}, .refusal = said.isEmpty() ? notStarted : said};
    }
    GitListing listing;
    // With -z each path ends in a zero byte: "a\0b\0" gives "a" from 0 to 1 and "b" from 2 to 3.
    // Text after the last zero byte is not taken.
    for (qsizetype start = 0, end; (end = output.indexOf('\0', start)) >= 0; start = end + 1) {
        if (end > start)
            listing.paths.append(decodeUtf8Escaped(QByteArrayView(output).sliced(start, end - start)));
    }
    return listing;
}
