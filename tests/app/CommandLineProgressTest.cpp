#include "app/commandline/CommandLine.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace {

// The progress line, with a clock that advances 300 ms each time it is read.
class CommandLineProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            tree.write(name, "foo");
    }

    std::pair<std::string, std::string> run(bool terminal)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        qint64 now = 0;
        const int code =
            RunCommandLine({"quorvel", "replace", "--folder", tree.path(), "--find", "foo", "--with", "x"},
                           {outStream, errStream, terminal, [&] { return now += 300; }});
        EXPECT_EQ(code, ExitSuccess);
        return {out.toStdString(), err.toStdString()};
    }

    TempTree tree;
};

TEST_F(CommandLineProgressTest, ShownOnATerminalOnceTheRunLastsHalfASecond)
{
    const auto [out, err] = run(true);
    // Read at 300 (start), 600 (1 done: too early), 900 (2 done), 1200 (3 done); then erased.
    EXPECT_EQ(err, "\r2/3 files, 66 %\r3/3 files, 100 %\r                \r");
    EXPECT_EQ(out, "3 files checked, 3 changed, 3 replacements\n");
}

TEST_F(CommandLineProgressTest, NeverShownWhenStandardErrorIsNoTerminal)
{
    EXPECT_EQ(run(false).second, "");
}

} // namespace
