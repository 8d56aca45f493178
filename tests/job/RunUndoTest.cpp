#include "JournalFixture.h"

#include <QRandomGenerator>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

// Undo gives back what a run replaced, exactly, and nothing that changed since unless asked.

namespace {

using Outcome = UndoResult::Outcome;

// In a file of the journal, before becomes after.
void rewrite(const QString &file, const QByteArray &before, const QByteArray &after)
{
    QFile record(file);
    ASSERT_TRUE(record.open(QIODevice::ReadWrite));
    QByteArray bytes = record.readAll();
    ASSERT_TRUE(bytes.contains(before));
    bytes.replace(before, after);
    ASSERT_TRUE(record.resize(0) && record.seek(0) && record.write(bytes) == bytes.size());
}

TEST_F(JournalTest, UndoGivesBackContentAndMetadata)
{
    const QString plain = write("plain.txt", "foo\n");
    const QString limited = write("limited.txt", "a foo b\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(limited).constData(), 0640), 0);
    const QString marked = write("marked.txt", bom + "foo");
    ASSERT_EQ(::setxattr(QFile::encodeName(marked).constData(), "user.origin", "test", 4, 0), 0);
    const QString linked = write("linked.txt", "foo linked\n");
    ASSERT_EQ(::link(QFile::encodeName(linked).constData(), QFile::encodeName(path("other.dat")).constData()),
              0);
    const QString owned = write("owned.txt", "foo owned");
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(owned).constData(), 65534, 65534), 0);
    }
    const QString large = write("large.txt", QByteArray(5 << 20, 'x') + "foo"); // read in its turn
    const QStringList files = {plain, limited, marked, linked, owned, large, path("other.dat")};
    std::map<QString, FileState> before;
    for (const QString &file : files)
        before[file] = FileState::of(file);

    for (const bool sync : {true, false}) {
        SCOPED_TRACE(sync ? "sync" : "no sync");
        const ReplaceResult result = run("", files.mid(0, 6), {}, journaled("foo", "bar", sync));
        ASSERT_EQ(ErrorText(result), QString());
        ASSERT_EQ(result.changed, 6);
        ASSERT_FALSE(result.journal.isEmpty());
        EXPECT_NE(read("linked.txt"), before[linked].bytes);

        const UndoResult undone = UndoRun(settings, {});
        EXPECT_EQ(undone.outcome, Outcome::Done);
        EXPECT_FALSE(undone.failure) << undone.failure->message().toStdString();
        EXPECT_EQ(undone.run.id, result.journal);
        EXPECT_TRUE(undone.run.undone);
        EXPECT_EQ(undone.restored.size(), 6);
        for (const QString &file : files)
            EXPECT_EQ(FileState::of(file), before[file]) << file.toStdString();
        struct stat one = {}, other = {};
        ::stat(QFile::encodeName(linked).constData(), &one);
        ::stat(QFile::encodeName(path("other.dat")).constData(), &other);
        EXPECT_EQ(one.st_ino, other.st_ino) << "the hard link was broken";
        EXPECT_EQ(entries().size(), 7) << "leftovers";
    }
    EXPECT_EQ(runs().size(), 2);
    const FileResult<QList<JournalRun>> history = JournalRuns(settings);
    ASSERT_EQ(history.value.size(), 2);
    EXPECT_EQ(history.value[0].outcome.changed, 6);
    EXPECT_EQ(history.value[0].outcome.replacements, 6);
    EXPECT_EQ(history.value[0].facts.search.find, "foo");
    EXPECT_TRUE(history.value[0].undone && history.value[1].undone);
    EXPECT_FALSE(history.value[0].cutOff);
}

// After the run each file is edited, removed or left; undo restores only what still holds the
// run's content, and force restores the edited ones too.
TEST_F(JournalTest, UndoLeavesFilesChangedSinceUnlessForced)
{
    const QString kept = write("kept.txt", "foo kept\n");
    const QString edited = write("edited.txt", "foo edited\n");
    const QString gone = write("gone.txt", "foo gone\n");
    const QString back = write("back.txt", "foo back\n");
    const ReplaceResult result = run("", {kept, edited, gone, back}, {}, journaled("foo", "bar"));
    ASSERT_EQ(result.changed, 4);
    write("edited.txt", "mine now\n");
    ASSERT_TRUE(QFile::remove(gone));
    write("back.txt", "foo back\n"); // already as it was, by someone else

    const UndoResult first = UndoRun(settings, {});
    EXPECT_EQ(first.outcome, Outcome::Done);
    EXPECT_FALSE(first.failure);
    EXPECT_EQ(first.restored, QStringList{kept});
    EXPECT_EQ(first.changed, QStringList{edited});
    EXPECT_EQ(first.gone, QStringList{gone});
    EXPECT_EQ(first.original, QStringList{back});
    // Every file settled, one left by rule: partly undone, so a plain undo goes further back.
    EXPECT_TRUE(first.run.undone);
    EXPECT_EQ(first.run.leftByRule, 1);
    EXPECT_EQ(UndoRun(settings, {}).outcome, Outcome::NoRun);
    EXPECT_EQ(read("kept.txt"), "foo kept\n");
    EXPECT_EQ(read("edited.txt"), "mine now\n");
    EXPECT_FALSE(QFile::exists(gone));

    const UndoResult forced = UndoRun(settings, {.run = result.journal, .force = true});
    EXPECT_EQ(forced.changed, QStringList{edited});
    EXPECT_EQ(forced.restored, QStringList{edited});
    EXPECT_EQ(forced.original, QStringList({kept, back}));
    EXPECT_TRUE(forced.run.undone);
    EXPECT_EQ(read("edited.txt"), "foo edited\n");
    EXPECT_FALSE(QFile::exists(gone));

    EXPECT_EQ(UndoRun(settings, {.run = result.journal}).outcome, Outcome::AlreadyUndone);
    EXPECT_EQ(UndoRun(settings, {}).outcome, Outcome::NoRun);
    EXPECT_EQ(UndoRun(settings, {.run = "zzzz"}).outcome, Outcome::UnknownRun);
}

// A damaged journal is told, file by file: what cannot be restored is named and left, the others are
// restored, and the run stays open until, the damage mended, an undo restores the rest. A run whose
// own record is damaged is refused before any file is touched.
TEST_F(JournalTest, DamagedJournalIsNamedAndTheRunStaysOpen)
{
    const auto cut = [](const QString &file) {
        ASSERT_TRUE(QFile::resize(file, QFileInfo(file).size() / 2));
    };
    const auto remove = [](const QString &file) { ASSERT_TRUE(QFile::remove(file)); };
    const auto folder = [](const QString &file) { ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file)); };
    const auto empty = [](const QString &file) { ASSERT_TRUE(QFile::resize(file, 0)); };
    const auto laterFormat = [](const QString &file) { rewrite(file, "format 1\n", "format 2\n"); };
    const auto link = [](const QString &file) {
        ASSERT_TRUE(QFile::remove(file) && QFile::link(JournalNames::entry(0), file));
    };
    const struct
    {
        const char *damage;
        QString name; // in the run's folder
        std::function<void(const QString &)> apply;
        bool wholeRun; // refused before any file is touched
    } cases[] = {
        {"an entry cut short", JournalNames::entry(1), cut, false},
        {"an entry empty", JournalNames::entry(1), empty, false},
        {"an entry missing", JournalNames::entry(1), remove, false},
        {"a folder in an entry's place", JournalNames::entry(1), folder, false},
        {"a link in an entry's place", JournalNames::entry(1), link, false},
        {"an original cut short", JournalNames::original(1), cut, false},
        {"an original missing", JournalNames::original(1), remove, false},
        {"the run's record cut short", JournalNames::facts, cut, true},
        {"the run's record missing", JournalNames::facts, remove, true},
        {"the run's record of a later format", JournalNames::facts, laterFormat, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.damage);
        const QStringList files = {write("a.txt", "foo a\n"), write("b.txt", "foo b\n"),
                                   write("c.txt", "foo c\n")};
        const ReplaceResult result = run("", files, {}, journaled("foo", "bar"));
        ASSERT_EQ(result.changed, 3);
        const QString damaged = settings.folder + u'/' + runs().last() + u'/' + row.name;
        QFile saved(damaged);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray kept = saved.readAll();
        saved.close();
        row.apply(damaged);

        const UndoResult undone = UndoRun(settings, {.run = result.journal});
        EXPECT_FALSE(undone.run.undone);
        EXPECT_EQ(read("b.txt"), bom + "bar b\r\n");
        if (row.wholeRun) {
            ASSERT_TRUE(undone.failure);
            EXPECT_TRUE(undone.failure->message().contains(result.journal))
                << undone.failure->message().toStdString();
            EXPECT_EQ(read("a.txt"), bom + "bar a\r\n");
            EXPECT_EQ(read("c.txt"), bom + "bar c\r\n");
            continue;
        }
        EXPECT_FALSE(undone.failure);
        ASSERT_EQ(undone.failed.size(), 1);
        const QString named = undone.failed[0].path;
        EXPECT_TRUE(named == files[1] || named == damaged) << named.toStdString();
        EXPECT_EQ(undone.restored, QStringList({files[0], files[2]}));
        EXPECT_EQ(undone.run.toRestore, 1);
        const QList<JournalRun> history = JournalRuns(settings).value;
        EXPECT_FALSE(history.last().undone);
        EXPECT_EQ(history.last().toRestore, 1);

        // Mended, the run is taken again by a plain undo, which restores the rest.
        if (QFileInfo(damaged).isDir()) {
            ASSERT_TRUE(QDir(damaged).removeRecursively());
        }
        QFile::remove(damaged);
        QFile mended(damaged);
        ASSERT_TRUE(mended.open(QIODevice::WriteOnly) && mended.write(kept) == kept.size());
        mended.close();
        const UndoResult rest = UndoRun(settings, {});
        EXPECT_EQ(rest.run.id, result.journal);
        EXPECT_TRUE(rest.settled());
        EXPECT_EQ(rest.restored, QStringList{files[1]});
        EXPECT_EQ(rest.original, QStringList({files[0], files[2]}));
        EXPECT_TRUE(rest.run.undone);
        EXPECT_EQ(read("b.txt"), "foo b\n");
    }
}

// Undo waits for a file another program holds, as a run does: let go during the wait, the file is
// restored; held past it, the file is named and the run stays open for a later undo.
TEST_F(JournalTest, UndoWaitsForAFileAnotherProgramHolds)
{
    for (const bool letGo : {true, false}) {
        SCOPED_TRACE(letGo ? "let go" : "held");
        const QString a = write("a.txt", "foo a\n"), b = write("b.txt", "foo b\n");
        ASSERT_EQ(run("", {a, b}, {}, journaled("foo", "bar")).changed, 2);
        QFile holder(a);
        ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(holder.handle(), LOCK_EX), 0);
        qint64 now = 0;
        int pauses = 0;
        QStringList waited;
        const UndoResult undone =
            UndoRun(settings, {.inUse = {.limitMs = 2000,
                                         .clock = [&] { return now; },
                                         .pause =
                                             [&](qint64 ms) {
                                                 now += ms;
                                                 if (letGo && ++pauses == 30)
                                                     holder.close();
                                             }},
                               .waiting = [&](const QString &file) { waited << file; }});
        EXPECT_EQ(waited, QStringList{a}); // told once, after about a second
        EXPECT_EQ(read("b.txt"), "foo b\n");
        if (letGo) {
            EXPECT_TRUE(undone.settled());
            EXPECT_TRUE(undone.run.undone);
            EXPECT_EQ(read("a.txt"), "foo a\n");
            continue;
        }
        ASSERT_EQ(undone.held.size(), 1);
        EXPECT_EQ(undone.held[0].path, a);
        EXPECT_FALSE(undone.run.undone);
        EXPECT_EQ(undone.run.toRestore, 1);
        holder.close();
        const UndoResult rest = UndoRun(settings, {});
        EXPECT_EQ(rest.restored, QStringList{a});
        EXPECT_TRUE(rest.run.undone);
        EXPECT_EQ(read("a.txt"), "foo a\n");
    }
}

// Runs kept before the journal named its format are of the first.
TEST_F(JournalTest, ARecordWithoutFormatIsOfTheFirst)
{
    const QString file = write("a.txt", "foo\n");
    const ReplaceResult result = run("", {file}, {}, journaled("foo", "bar"));
    rewrite(settings.folder + u'/' + runs().last() + u'/' + JournalNames::facts, "format 1\n", "");
    const UndoResult undone = UndoRun(settings, {});
    EXPECT_EQ(undone.run.id, result.journal);
    EXPECT_TRUE(undone.run.undone);
    EXPECT_EQ(read("a.txt"), "foo\n");
}

// Undo without a run named takes the newest not undone, so that undoing again goes back in time;
// a later run's changes to a file make it changed since for the earlier one.
TEST_F(JournalTest, UndoTakesRunsBackNewestFirst)
{
    const QString file = write("a.txt", "one\n");
    const QString other = write("b.txt", "one\n");
    run("", {file, other}, {}, journaled("one", "two"));
    run("", {file}, {}, journaled("two", "three"));
    EXPECT_EQ(read("a.txt"), bom + "three\r\n");
    EXPECT_EQ(UndoRun(settings, {}).restored, QStringList{file});
    EXPECT_EQ(read("a.txt"), bom + "two\r\n");
    EXPECT_EQ(UndoRun(settings, {}).restored, QStringList({file, other}));
    EXPECT_EQ(read("a.txt"), "one\n");
    EXPECT_EQ(read("b.txt"), "one\n");
}

// Where a run keeps nothing, nothing is left; where no journal can be kept, the run does not begin.
TEST_F(JournalTest, NoJournalWithoutAChangeAndNoChangeWithoutAJournal)
{
    const QString file = write("a.txt", "foo\n");
    const struct
    {
        const char *what;
        ReplaceOptions options;
    } nothingKept[] = {
        {"no match", journaled("absent", "x")},
        {"dry run",
         [this] {
             ReplaceOptions options = journaled("foo", "bar");
             options.dryRun = true;
             return options;
         }()},
    };
    for (const auto &c : nothingKept) {
        SCOPED_TRACE(c.what);
        run("", {file}, {}, c.options);
        EXPECT_EQ(runs(), QStringList());
        EXPECT_EQ(read("a.txt"), "foo\n");
    }

    // The journal's place is taken by a file: the run does not begin.
    ASSERT_TRUE(QDir(settings.folder).removeRecursively());
    QFile blocker(settings.folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const ReplaceResult result = run("", {file}, {}, journaled("foo", "bar"));
    ASSERT_TRUE(result.failure);
    EXPECT_TRUE(result.journalRefused);
    EXPECT_EQ(result.failure->operation, FileFailure::Operation::Journal);
    EXPECT_EQ(result.failure->path, settings.folder);
    EXPECT_EQ(result.checked, 0);
    EXPECT_EQ(result.changed, 0);
    EXPECT_EQ(read("a.txt"), "foo\n");
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

// A file changed before its swap is read again; the journal keeps what was really replaced.
TEST_F(JournalTest, AFileReadAgainIsKeptAsItWasReplaced)
{
    for (const bool atSwap : {false, true}) {
        SCOPED_TRACE(atSwap ? "changed while its batch waited" : "changed before its check");
        const QString a = write("a.txt", "foo\n");
        const QString b = write("b.txt", "foo\n");
        ReplaceOptions options = journaled("foo", "bar");
        int calls = 0;
        // Before b's check, a waits staged in the batch; before a's first check, nothing is staged.
        options.beforeReplace = [&](const QString &file) {
            if (file == (atSwap ? b : a) && calls++ == 0) {
                QFile edit(a);
                ASSERT_TRUE(edit.open(QIODevice::Append));
                edit.write("late foo\n");
            }
        };
        const ReplaceResult result = run("", {a, b}, {}, options);
        ASSERT_EQ(ErrorText(result), QString());
        EXPECT_EQ(read("a.txt"), bom + "bar\r\nlate bar\r\n");
        const UndoResult undone = UndoRun(settings, {});
        EXPECT_EQ(undone.restored, QStringList({a, b}));
        EXPECT_EQ(read("a.txt"), "foo\nlate foo\n");
    }
}

// Pruning comes when a run begins: the runs before it are kept newest first while, with the new
// one, they are at most keepRuns and take at most keepBytes; a larger run is kept whole until the
// next one begins.
TEST_F(JournalTest, OlderRunsGiveWayToTheLimits)
{
    QRandomGenerator random(7);
    QByteArray noise; // hardly compressible, so that the journal of a run over it is large
    for (int i = 0; i < 300000; ++i)
        noise += char('a' + random.bounded(26));
    const struct
    {
        const char *what;
        int keepRuns;
        qint64 keepBytes;
        QList<bool> largeRuns; // the runs made, in order: over the large file or the small one
        QList<int> kept;       // which of them are kept afterwards, by their place
    } cases[] = {
        {"by count", 3, qint64(1) << 30, {false, false, false, false, false}, {2, 3, 4}},
        {"by size", 20, 100 << 10, {false, true, false, false}, {2, 3}},
        {"a large run kept whole", 20, 100 << 10, {false, false, true}, {0, 1, 2}},
        {"until the next begins", 20, 100 << 10, {false, false, true, false}, {3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(settings.folder).removeRecursively();
        settings.keepRuns = c.keepRuns;
        settings.keepBytes = c.keepBytes;
        const QString small = write("small.txt", "r0");
        const QString large = write("large.txt", noise + "r0");
        QStringList ids;
        for (qsizetype i = 0; i < c.largeRuns.size(); ++i) {
            // Each run changes r<i> into r<i+1> in both files, through the one it is given.
            write(c.largeRuns[i] ? "large.txt" : "small.txt",
                  (c.largeRuns[i] ? noise : QByteArray()) + "r" + QByteArray::number(i));
            const ReplaceResult result = run("", {c.largeRuns[i] ? large : small}, {},
                                             journaled(QString("r%1").arg(i), QString("r%1").arg(i + 1)));
            ASSERT_EQ(result.changed, 1);
            ids.append(result.journal);
        }
        QStringList expected;
        for (const int place : c.kept)
            expected.append(ids[place]);
        QStringList found;
        for (const JournalRun &kept : JournalRuns(settings).value)
            found.append(kept.id);
        EXPECT_EQ(found, expected);
    }
}

} // namespace
