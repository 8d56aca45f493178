#include "job/JournalFixture.h"
#include "platform/system/FileReplace.h"

#include <sys/wait.h>
#include <unistd.h>

// A run cut off anywhere, as by a crash or kill -9, leaves a journal that undoes exactly what it
// wrote. The run goes on in a child process that ends at once, with nothing cleaned up, at the
// k-th call of a hook, for every k.

namespace {

const std::map<QString, QByteArray> tree = {
    {"utf8.txt", "alpha foo\nbeta foo\n"},
    {"mark.txt", "\xEF\xBB\xBF"
                 "foo \xC3\xA9t\xC3\xA9\r\n"},
    {"cp1252.txt", "caf\xE9 foo \x80\n"},
    {"plain.txt", "nothing to see\n"},
    {"linked.txt", "linked foo\n"},
    {"empty-after.txt", "foo"},
    {"large.txt", QByteArray(5 << 20, 'x') + "foo"}, // read in its turn, on its own
};

class JournalCrashTest : public JournalTest
{
protected:
    void makeTree()
    {
        QDir(path()).removeRecursively();
        QDir(settings.folder).removeRecursively();
        for (const auto &[name, bytes] : tree)
            write(name, bytes);
        ASSERT_EQ(::link(QFile::encodeName(path("linked.txt")).constData(),
                         QFile::encodeName(path("link.dat")).constData()),
                  0);
    }

    // The files as they were made, byte for byte; the only other names a cut-off run may leave
    // are its replacements' own.
    void expectOriginalTree() const
    {
        for (const auto &[name, bytes] : tree)
            EXPECT_EQ(read(name), bytes) << name.toStdString();
        EXPECT_EQ(read("link.dat"), tree.at("linked.txt"));
        struct stat one = {}, other = {};
        ::stat(QFile::encodeName(path("linked.txt")).constData(), &one);
        ::stat(QFile::encodeName(path("link.dat")).constData(), &other);
        EXPECT_EQ(one.st_ino, other.st_ino) << "the hard link was broken";
        for (const QString &name : entries())
            EXPECT_TRUE(tree.contains(name) || name == "link.dat" || isReplacementName(name))
                << name.toStdString();
    }
};

enum class Hook
{
    BeforeReplace, // the file about to be checked, journaled and staged; those before it are
    BeforeSwap,    // the file about to take its new content
};

TEST_F(JournalCrashTest, ARunCutOffAtAnyStepIsUndoneToTheOriginalTree)
{
    const qsizetype changing = 6; // files of the tree that change (link.dat is linked.txt)
    for (const bool sync : {true, false}) {
        for (const Hook hook : {Hook::BeforeReplace, Hook::BeforeSwap}) {
            for (qsizetype k = 1; k <= changing + 1; ++k) { // changing + 1: the run ends by itself
                SCOPED_TRACE(QString("%1, %2 call %3")
                                 .arg(sync ? "sync" : "no sync",
                                      hook == Hook::BeforeReplace ? "before replace" : "before swap")
                                 .arg(k)
                                 .toStdString());
                makeTree();
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    ReplaceOptions options = journaled("foo", "bar", sync);
                    qsizetype calls = 0;
                    const auto cutOff = [&](const QString &) {
                        if (++calls == k)
                            ::_exit(0);
                    };
                    (hook == Hook::BeforeReplace ? options.beforeReplace : options.beforeSwap) = cutOff;
                    ReplaceJob job;
                    job.ExtractFilesList("*.txt", {}, {path()});
                    const ReplaceResult result = job.StartReplaceFiles(options);
                    ::_exit(result.failure || result.changed != changing ? 2 : 0);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

                const UndoResult undone = UndoRun(settings, {});
                EXPECT_FALSE(undone.failure) << undone.failure->message().toStdString();
                EXPECT_TRUE(undone.changed.isEmpty() && undone.gone.isEmpty());
                if (k > 1 || hook == Hook::BeforeSwap) {
                    EXPECT_EQ(undone.outcome, UndoResult::Outcome::Done);
                }
                expectOriginalTree();
            }
        }
    }
}

} // namespace
