#pragma once

#include <QCoreApplication>

// Words follow the user's language: help, errors, warnings, progress and the summary. What a script
// takes as data stays as it is: paths, the diff, option names, exit statuses and the version line.
// (LANGUAGE=en gives the English words whatever the locale.)
struct CommandLineText
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

inline QString tryHelp(const char *command)
{
    return CommandLineText::tr("Try '%1 --help' for more information.").arg(QLatin1String(command));
}

// A sentence of the job's (which starts with a capital), to follow "quorvel replace: " or a colon.
inline QString midSentence(QString sentence)
{
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}
