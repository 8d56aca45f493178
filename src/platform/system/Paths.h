#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Path rules of the host system. On Windows "\" separates folders and ":" ends a drive; elsewhere
// "/" separates folders and ":" is an ordinary character.

// The folder separator used to build paths.
QChar pathSeparator();

// folder + separator + name; no separator is added when folder already ends with one.
QString joinPath(const QString &folder, const QString &name);

// The part from the last "." to the end, dot included, when that dot comes after the last
// separator (and on Windows the last ":"); otherwise "". ".profile" is its own extension.
QString fileExtension(const QString &path);

// Two paths name the same entry: ignoring letter case on Windows, exactly elsewhere.
bool samePath(const QString &a, const QString &b);

// A value that is equal for exactly the paths that samePath() takes as the same, for hashing.
QString pathKey(const QString &path);

// The program's arguments as text, first the program. File names among them keep every byte: on
// Linux bytes that are not UTF-8 are carried as decodeUtf8Escaped does, and the file services take
// them back the same way.
QStringList programArguments(int argc, char **argv);

// The file names in a list that another program wrote, each ended by separator (a line break, or NUL
// where names may hold line breaks) or by the list's end, keeping every byte as programArguments
// does; empty names are left out.
QStringList fileNamesFromList(QByteArrayView list, char separator);
