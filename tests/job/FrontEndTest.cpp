#include "job/FrontEnd.h"
#include "job/ProgressThrottle.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgressThrottle, ShowsNothingBeforeItsStartThenAtMostEveryTenthOfASecond)
{
    qint64 now = 1000;
    ProgressThrottle throttle([&] { return now; }, 500);
    const struct
    {
        qint64 at;
        bool due;
    } calls[] = {
        {1100, false}, {1499, false}, {1500, true}, {1550, false},
        {1599, false}, {1600, true},  {2000, true}, {2099, false},
    };
    EXPECT_FALSE(throttle.shown());
    for (const auto &call : calls) {
        now = call.at;
        EXPECT_EQ(throttle.due(), call.due) << call.at;
    }
    EXPECT_TRUE(throttle.shown());
}

TEST(AbsolutePath, JoinsRelativePathsToTheCurrentFolderAndCleansOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString here = QDir::currentPath();
    const struct
    {
        QString path, asGiven, cleaned;
    } cases[] = {
        {"a.txt", here + "/a.txt", here + "/a.txt"},
        {"./sub/../a.txt", here + "/./sub/../a.txt", here + "/a.txt"},
        {"/x//y/./z", "/x//y/./z", "/x/y/z"},
        {"/x/y/../z/", "/x/y/../z/", "/x/z"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AbsolutePath(c.path, PathSpelling::AsGiven), c.asGiven) << c.path.toStdString();
        EXPECT_EQ(AbsolutePath(c.path, PathSpelling::Cleaned), c.cleaned) << c.path.toStdString();
    }
    QDir::setCurrent(previous);
}

// Every kind of gap is worded by its own wording, in one order; the folders after the scan's end
// are either counted in its line or listed one by one.
TEST(SkippedLines, WordsEachGapInOrder)
{
    const FileListGaps gaps{{{"/f1", "does not exist", true}, {"/f2", "is a folder", false}},
                            {{"/d1", "cannot be listed: Permission denied", false}},
                            {"/old", "does not exist", true},
                            {"/later1", "/later2"}};
    SkippedWording wording{
        .file =
            [](const SkippedPath &file) { return "file " + file.path + (file.missing ? " missing" : ""); },
        .folder = [](const SkippedPath &folder) { return "folder " + folder.path + ' ' + folder.why; },
        .scanEnd = [](const SkippedPath &folder,
                      qsizetype later) { return QString("end %1 +%2").arg(folder.path).arg(later); },
    };
    const QStringList counted = {"file /f1 missing", "file /f2",
                                 "folder /d1 cannot be listed: Permission denied", "end /old +2"};
    EXPECT_EQ(SkippedLines(gaps, wording), counted);
    wording.unscanned = [](const QString &folder) { return "unscanned " + folder; };
    EXPECT_EQ(SkippedLines(gaps, wording), counted + QStringList({"unscanned /later1", "unscanned /later2"}));
    EXPECT_EQ(SkippedLines({}, wording), QStringList());
}

} // namespace
