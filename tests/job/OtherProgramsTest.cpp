#include "JobFixture.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

// Other programs at work on the files of a run: writers that keep a file open, record and file
// locks, an editor saving at the worst moment, links put in by other users. The run's waits go by
// a clock the test advances in the run's pause; what other programs do happens in the run's hooks
// or in that pause, never by timing.

namespace {

const QString held = "is held by another program (open for writing, or locked)";

// The run's clock and pause: each pause advances the clock and lets the test act.
struct TestClock
{
    qint64 now = 0;
    int pauses = 0;
    std::function<void(int pause)> onPause = [](int) {};

    InUseWait wait(qint64 limitMs)
    {
        return {.limitMs = limitMs,
                .clock = [this] { return now; },
                .pause =
                    [this](qint64 ms) {
                        now += ms;
                        onPause(++pauses);
                    }};
    }
};

class OtherProgramsTest : public JobTest
{
protected:
    ReplaceOptions fooToBar(TestClock &clock, qint64 limitMs = 5000)
    {
        ReplaceOptions options{.search = {.find = "foo", .with = "bar"}, .inUse = clock.wait(limitMs)};
        options.waiting = [this](const QString &file) { waitedFor.append(file); };
        return options;
    }

    QStringList waitedFor;
};

QByteArray nativeName(const QString &path)
{
    return QFile::encodeName(path);
}

// Some process's open is waiting for a lease to be given up.
bool leaseBreaking()
{
    QFile locks("/proc/locks");
    return locks.open(QIODevice::ReadOnly) && locks.readAll().contains("BREAKING");
}

// A writer that keeps the file open (a log), writing a line at every pause of the run: every line
// stays. Closed during the wait, the file is replaced with all its lines; kept open, the run waits
// its limit, names the file and goes on.
TEST_F(OtherProgramsTest, AFileOpenForWritingIsWaitedForAndNoLineIsLost)
{
    struct Case
    {
        int closesAtPause; // 0: never
        bool replaced;
    };
    for (const Case &c : {Case{0, false}, Case{30, true}}) {
        SCOPED_TRACE(c.closesAtPause);
        const QString log = write("log.txt", "foo 0\n");
        const QString other = write("other.txt", "foo\n");
        QFile writer(log);
        ASSERT_TRUE(writer.open(QIODevice::Append | QIODevice::Unbuffered));
        TestClock clock;
        QByteArray expected = "foo 0\n";
        clock.onPause = [&](int pause) {
            if (!writer.isOpen())
                return;
            const QByteArray line = QByteArray("foo ") + QByteArray::number(pause) + "\n";
            writer.write(line);
            expected += line;
            if (pause == c.closesAtPause)
                writer.close();
        };
        waitedFor.clear();
        const ReplaceResult result = run("", {log, other}, {}, fooToBar(clock, 2000));

        EXPECT_EQ(ErrorText(result), QString());
        EXPECT_EQ(waitedFor, QStringList{log}); // told once, after about a second
        EXPECT_EQ(read("other.txt"), bom + "bar\r\n");
        if (c.replaced) {
            EXPECT_EQ(read("log.txt"), bom + expected.replace("foo", "bar").replace("\n", "\r\n"));
            EXPECT_TRUE(result.skipped.isEmpty());
        } else {
            EXPECT_EQ(read("log.txt"), expected);
            ASSERT_EQ(result.skipped.size(), 1);
            EXPECT_EQ(result.skipped[0].path, log);
            EXPECT_EQ(result.skipped[0].why, held);
            EXPECT_EQ(clock.now, 2000);
        }
        EXPECT_EQ(entries().size(), 2);
    }
}

// A program that opens the file for writing after the run's last check, right before the swap: the
// swap is taken back, the program's open goes through to the file it meant, and what it writes is
// in the file the run then replaces.
TEST_F(OtherProgramsTest, AWriterThatOpensTheFileAtTheSwapKeepsWhatItWrites)
{
    const QString file = write("a.txt", "foo\n");
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        char byte;
        if (::read(go[0], &byte, 1) != 1)
            ::_exit(1);
        // Held here by the run's lease until the run lets go of it.
        const int fd = ::open(nativeName(file).constData(), O_WRONLY | O_APPEND);
        const bool wrote = fd >= 0 && ::write(fd, "foo late\n", 9) == 9;
        ::_exit(wrote && ::close(fd) == 0 ? 0 : 1);
    }
    TestClock clock;
    int status = -1;
    const auto awaitWriter = [&] {
        if (status < 0) {
            ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        }
    };
    clock.onPause = [&](int) { awaitWriter(); };
    ReplaceOptions options = fooToBar(clock);
    bool sent = false;
    options.beforeSwap = [&](const QString &) {
        if (std::exchange(sent, true))
            return;
        ASSERT_EQ(::write(go[1], "g", 1), 1);
        // Until the writer's open has reached the lease (or has gone through, where the file system
        // grants none), with a generous bound.
        for (int i = 0; i < 10000 && !leaseBreaking() && ::waitpid(writer, &status, WNOHANG) == 0; ++i)
            ::usleep(1000);
    };
    const ReplaceResult result = run("", {file}, {}, options);
    awaitWriter();

    EXPECT_EQ(status, 0);
    EXPECT_EQ(ErrorText(result), QString());
    EXPECT_EQ(read("a.txt"), bom + "bar\r\nbar late\r\n");
    EXPECT_EQ(entries(), QStringList{"a.txt"});
    ::close(go[0]);
    ::close(go[1]);
}

// A record (POSIX) write lock held by another program: the run waits; the holder's later write is
// kept, whether it writes while the run waits (then its text is replaced too) or never lets go.
TEST_F(OtherProgramsTest, ARecordLockHoldersWritesAreKept)
{
    for (const bool letsGo : {true, false}) {
        SCOPED_TRACE(letsGo);
        const QString file = write("locked.txt", "foo\n");
        const int holder = ::open(nativeName(file).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &lock), 0);
        TestClock clock;
        bool open = true;
        clock.onPause = [&](int pause) {
            if (pause == 3 && letsGo) {
                ASSERT_EQ(::pwrite(holder, "foo later\n", 10, 4), 10);
                ::close(holder);
                open = false;
            }
        };
        const ReplaceResult result = run("", {file}, {}, fooToBar(clock));
        if (open) {
            ASSERT_EQ(::pwrite(holder, "foo later\n", 10, 4), 10);
            ::close(holder);
        }
        EXPECT_EQ(ErrorText(result), QString());
        EXPECT_EQ(read("locked.txt"), letsGo ? bom + "bar\r\nbar later\r\n" : QByteArray("foo\nfoo later\n"));
        EXPECT_EQ(result.skipped.size(), letsGo ? 0 : 1);
    }
}

// An editor saves the file in the gap between the run's last check and the swap (by renaming its
// new version over it, or, for a file with hard links, in place): the edit is kept and replaced
// in, and nothing is left beside the file.
TEST_F(OtherProgramsTest, AnEditorsSaveInTheLastGapIsKept)
{
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked);
        const QString file = write("a.txt", "foo\n");
        if (hardLinked) {
            ASSERT_EQ(::link(nativeName(file).constData(), nativeName(path("b.txt")).constData()), 0);
        }
        TestClock clock;
        ReplaceOptions options = fooToBar(clock);
        int swaps = 0;
        options.beforeSwap = [&](const QString &) {
            if (++swaps > 1)
                return;
            if (hardLinked) {
                QFile inPlace(file);
                ASSERT_TRUE(inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate));
                inPlace.write("foo edited\n");
            } else {
                write("a.txt.tmp", "foo edited\n");
                ASSERT_EQ(::rename(nativeName(path("a.txt.tmp")).constData(), nativeName(file).constData()),
                          0);
            }
        };
        const ReplaceResult result = run("", {file}, {}, options);
        EXPECT_EQ(ErrorText(result), QString());
        EXPECT_EQ(swaps, 2);
        EXPECT_EQ(read("a.txt"), bom + "bar edited\r\n");
        if (hardLinked) {
            EXPECT_EQ(read("b.txt"), bom + "bar edited\r\n");
        }
        EXPECT_EQ(entries().size(), hardLinked ? 2 : 1);
        ASSERT_TRUE(QDir(path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(path()));
    }
}

// Another program holds a file lock on the file and never lets go: the run says which file it waits
// for, gives up at its limit and goes on, or ends at once when asked to stop.
TEST_F(OtherProgramsTest, ALockHeldForeverIsWaitedForABoundedTimeOrUntilAStop)
{
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        const QString file = write("a.txt", "foo\n");
        const QString later = write("b.txt", "foo\n");
        QFile holder(file);
        ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(holder.handle(), LOCK_EX), 0);
        TestClock clock;
        ReplaceOptions options = fooToBar(clock, 30000);
        options.stopRequested = [&] { return stop && clock.now >= 1500; };
        waitedFor.clear();
        const ReplaceResult result = run("", {file, later}, {}, options);

        EXPECT_EQ(ErrorText(result), QString());
        EXPECT_EQ(waitedFor, QStringList{file});
        EXPECT_EQ(read("a.txt"), "foo\n");
        EXPECT_EQ(result.interrupted, stop);
        EXPECT_EQ(clock.now, stop ? 1500 : 30000);
        EXPECT_EQ(read("b.txt"), stop ? QByteArray("foo\n") : bom + "bar\r\n");
        EXPECT_EQ(result.skipped.size(), stop ? 0 : 1);
    }
}

// A file that is gone by its turn is named, not passed over in silence.
TEST_F(OtherProgramsTest, AFileGoneBeforeItsTurnIsNamed)
{
    const QString gone = write("gone.txt", "foo\n");
    const QString kept = write("kept.txt", "foo\n");
    job.ExtractFilesList("", {gone, kept}, {});
    ASSERT_TRUE(QFile::remove(gone));
    const ReplaceResult result = job.StartReplaceFiles({.search = {.find = "foo", .with = "bar"}});
    ASSERT_EQ(result.skipped.size(), 1);
    EXPECT_EQ(result.skipped[0].path, gone);
    EXPECT_TRUE(result.skipped[0].missing);
    EXPECT_EQ(result.changed, 1);
}

// Root runs over a plain user's folder: a link is followed only when its owner is root (the user
// running) or owns what it leads to, so the user cannot steer the run onto root's files.
TEST_F(OtherProgramsTest, ALinkIsFollowedOnlyWhenItsOwnerMatches)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    constexpr uid_t user = 65534;
    const QString secret = write("root/secret.txt", "foo secret\n");
    const QString theirs = write("user/theirs.txt", "foo theirs\n");
    ASSERT_EQ(::chmod(nativeName(path("root")).constData(), 0700), 0);
    ASSERT_EQ(::chown(nativeName(theirs).constData(), user, user), 0);
    ASSERT_EQ(::chown(nativeName(path("user")).constData(), user, user), 0);
    struct Case
    {
        const char *link;
        QString target;
        uid_t owner;
        bool followed;
    };
    const Case cases[] = {
        {"user/to-secret.txt", secret, user, false},
        {"user/root-made.txt", secret, 0, true},
        {"user/to-theirs.txt", theirs, user, true},
        {"user/via-folder.txt", path("user/up/root/secret.txt"), 0, false}, // through user/up
    };
    ASSERT_EQ(::symlink(nativeName(path()).constData(), nativeName(path("user/up")).constData()), 0);
    ASSERT_EQ(::lchown(nativeName(path("user/up")).constData(), user, user), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        write("root/secret.txt", "foo secret\n");
        const QString link = path(c.link);
        QFile::remove(link);
        ASSERT_EQ(::symlink(nativeName(c.target).constData(), nativeName(link).constData()), 0);
        ASSERT_EQ(::lchown(nativeName(link).constData(), c.owner, c.owner), 0);
        const ReplaceResult result = run("", {link}, {}, {.search = {.find = "foo", .with = "bar"}});
        EXPECT_EQ(ErrorText(result), QString());
        EXPECT_EQ(result.changed, c.followed ? 1 : 0);
        EXPECT_EQ(result.skipped.size(), c.followed ? 0 : 1);
        if (c.target == secret || !c.followed) {
            EXPECT_EQ(read("root/secret.txt"),
                      c.followed ? bom + "bar secret\r\n" : QByteArray("foo secret\n"));
        }
    }
}

// A run killed between its swap and its clean-up leaves a file under its own kind of name; the next
// run over that folder names it, unless a run at work holds it.
TEST_F(OtherProgramsTest, AFileLeftByARunThatWasCutOffIsNamed)
{
    write("a.txt", "foo\n");
    const QString left = write(".quorvel-ab12cd", "foo old\n");
    const QString atWork = write(".quorvel-zz9x8y", "foo new\n");
    write(".quorvel-notours", "x");
    QFile holder(atWork);
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX), 0);
    const FileListGaps gaps = job.ExtractFilesList("*.txt", {}, {path()});
    ASSERT_EQ(gaps.files.size(), 1);
    EXPECT_EQ(gaps.files[0].path, left);
    EXPECT_TRUE(gaps.files[0].why.startsWith("was left by a run that was cut off"));
}

} // namespace
