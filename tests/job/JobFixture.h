#pragma once

#include "job/ReplaceJob.h"

#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <QDir>
#include <gtest/gtest.h>

inline const QByteArray bom("\xEF\xBB\xBF");

// Why a run stopped, in the error box's words, or "" when it went through.
inline QString ErrorText(const ReplaceResult &result)
{
    return result.failure ? result.failure->message() : QString();
}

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
