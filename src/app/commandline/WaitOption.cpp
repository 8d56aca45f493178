/*
 * Gives the commands one way to offer, read and report --wait: the default comes from InUseWait,
 * the typed text becomes milliseconds, and the messages are worded through CommandLineText.
 */
#include "app/commandline/WaitOption.h"

#include "app/commandline/CommandLineText.h"
#include "job/InUseWait.h"

#include <QLocale>

QCommandLineOption WaitOption()
{
    return {QStringLiteral("wait"),
            CommandLineText::tr("How long to wait for a file that another program holds (locked, or open "
                                "for writing) before leaving it unchanged."),
            CommandLineText::tr("SECONDS"), QString::number(InUseWait().limitMs / 1000)};
}

std::optional<qint64> WaitMilliseconds(const QString &seconds)
{
    bool number = false;
    const double wait = seconds.toDouble(&number);
    if (!number || wait < 0 || wait > 24 * 3600)
        return std::nullopt;
    // Fractions of a second count: "0.25" gives 250.
    return qRound64(wait * 1000);
}

QString WaitProblem()
{
    return CommandLineText::tr("--wait takes a number of seconds (0 to 86400)");
}

void TellWaiting(const CommandLineIo &io, const QString &path, qint64 waitMs)
{
    // One arg() call fills both places, so a "%2" inside the path stays as it is. The flush shows
    // the notice at once.
    io.err << CommandLineText::tr("waiting for \"%1\": another program holds it (open for writing, "
                                  "or locked); giving up after %2 s (see --wait)")
                  .arg(path, QLocale().toString(waitMs / 1000.0))
           << '\n'
           << Qt::flush;
}
