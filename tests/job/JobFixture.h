#pragma once

#include "job/ReplaceJob.h"

#include "support/TempTree.h"

#include <QDir>
#include <gtest/gtest.h>

inline const QByteArray bom("\xEF\xBB\xBF");

// A temporary folder to run the job in.
class JobTest : public ::testing::Test, protected TempTree
{
protected:
    // Every entry of the folder, hidden ones included, so that leftovers show.
    QStringList entries(const QString &relative = {}) const
    {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    ReplaceResult run(const QString &mask, const QStringList &files, const QStringList &folders,
                      const ReplaceOptions &options)
    {
        job.ExtractFilesList(mask, files, folders);
        return job.StartReplaceFiles(options);
    }

    ReplaceJob job;
};
