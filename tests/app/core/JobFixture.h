/*
 * Gives tests a temporary folder and a replace job working in it: write puts raw bytes on disk,
 * run lists the files and replaces in them, and read and entries show what the job left behind.
 */
#pragma once

#include "app/core/ReplaceJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline const QByteArray bom("\xEF\xBB\xBF");

// A temporary folder to run the job in.
class JobTest : public ::testing::Test
{
protected:
    QString path(const QString &relative) const { return dir.filePath(relative); }

    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString file = path(relative);
        // Opening a QFile does not create missing folders, so "d/sub/a.txt" needs its parents made
        // first.
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    QByteArray read(const QString &relative) const
    {
        QFile in(path(relative));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << relative.toStdString();
        return in.readAll();
    }

    // Every entry of the folder, hidden ones included, so that leftovers show.
    QStringList entries(const QString &relative = {}) const
    {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    ReplaceResult run(const QString &mask, const QStringList &files, const QStringList &folders,
                      const ReplaceOptions &options)
    {
        // StartReplaceFiles takes no file list of its own; it works on the one this call leaves in
        // the job.
        job.ExtractFilesList(mask, files, folders);
        return job.StartReplaceFiles(options);
    }

    QTemporaryDir dir;
    ReplaceJob job;
};
