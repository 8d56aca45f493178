#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary folder that tests fill with files and read back; removed with everything in it.
class TempTree
{
public:
    // The path of a file or folder in the tree; an absolute path stays as it is.
    QString path(const QString &relative = {}) const { return QDir(dir.path()).filePath(relative); }

    // Writes the bytes to the file, making its folders first; returns the file's path.
    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString file = path(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).path())) << file.toStdString();
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
        EXPECT_EQ(out.write(bytes), bytes.size()) << file.toStdString();
        return file;
    }

    // The file's bytes; "<unreadable>" when it cannot be read, so a comparison shows it.
    QByteArray read(const QString &relative) const
    {
        QFile in(path(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }

private:
    QTemporaryDir dir;
};
