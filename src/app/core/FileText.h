#pragma once

#include <QByteArray>
#include <QString>

// Reading a file's text the way the replacement job does: first as strict UTF-8 (a leading
// UTF-8 byte-order mark skipped); failing that, by byte-order mark (UTF-8, UTF-16 LE, UTF-16 BE),
// else in the ANSI code page.
struct FileText
{
    bool loaded = false;
    QString text;
    QString reason; // the system's reason when the file could not be read
};
FileText LoadFileText(const QString &path);

// The second attempt's decoding of bytes that are not strict UTF-8 after an optional mark.
QString DecodeByMark(const QByteArray &bytes);

// What a changed file is written as: the UTF-8 byte-order mark, then text in UTF-8.
QByteArray EncodeForWriting(const QString &text);
