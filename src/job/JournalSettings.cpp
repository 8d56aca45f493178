/*
 * Works out the journal's folder and its limits from the environment and an INI file. The struct's
 * defaults stand until the file gives a usable number.
 */
#include "job/JournalSettings.h"

#include <QDir>
#include <QSettings>

namespace {

// The folder an XDG variable names when it holds an absolute path, else the default under home.
QString userFolder(const char *variable, const QString &underHome)
{
    const QString named = qEnvironmentVariable(variable);
    // An unset variable reads as an empty string, which is no absolute path, so it takes the
    // default just as a relative path does.
    return QDir::isAbsolutePath(named) ? named : QDir::homePath() + u'/' + underHome;
}

} // namespace

JournalSettings UserJournal()
{
    JournalSettings settings{.folder = userFolder("XDG_STATE_HOME", QStringLiteral(".local/state")) +
                                       QStringLiteral("/quorvel")};
    const QSettings file(userFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) +
                             QStringLiteral("/quorvel/quorvel.conf"),
                         QSettings::IniFormat);
    bool number = false;
    if (const int runs = file.value(QStringLiteral("journal/runs")).toInt(&number); number && runs > 0)
        settings.keepRuns = runs;
    // The conversion sets number afresh, so a bad runs value does not spoil this one. The shift
    // turns mebibytes into bytes: 1024 becomes 1073741824.
    if (const qint64 megabytes = file.value(QStringLiteral("journal/megabytes")).toLongLong(&number);
        number && megabytes > 0)
        settings.keepBytes = megabytes << 20;
    return settings;
}
