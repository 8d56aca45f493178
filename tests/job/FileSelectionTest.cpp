/*
 * Runs the job's folder and file listing on a real tree on disk and compares the paths and their
 * order. AppendFolders turns picked folders into a list with their sub-folders, and
 * ExtractFilesList then takes files from listed files and folders. Excluded folder names act in
 * the first step, excluded file names and the size limit in the second, and git's ignore rules in
 * both. What a person lists by hand is kept throughout. The git tests run the real git program,
 * while the last two tests need no tree: they check the journal's record and the reading of typed
 * texts.
 */
#include "JobFixture.h"

#include "job/FileSelection.h"
#include "job/JournalFormat.h"

#include "support/SpawnedProgram.h"

namespace {

class FileSelectionTest : public JobTest
{
protected:
    // The paths of the tree's folder or file, relative to it.
    QStringList relative(const QStringList &paths) const
    {
        QStringList names;
        for (const QString &path : paths)
            names.append(QDir(this->path()).relativeFilePath(path));
        return names;
    }

    // AppendFolders is called on the class and appends to the list it is given, so the job's own
    // state plays no part here.
    QStringList gathered(const QStringList &picked, const FileSelection &selection = {}) const
    {
        QStringList folders;
        ReplaceJob::AppendFolders(folders, picked, true, selection);
        return relative(folders);
    }

    // The job keeps the list it extracts, so the result is read from FilesList afterwards. Each
    // call replaces the list of the one before, which lets a test call this several times.
    QStringList taken(const QStringList &files, const QStringList &folders,
                      const FileSelection &selection = {}, FileListGaps *gaps = nullptr)
    {
        const FileListGaps found =
            job.ExtractFilesList("*.txt,*.js,*.JS,*.log,*.gitignore", files, folders, selection);
        if (gaps)
            *gaps = found;
        return relative(job.FilesList());
    }

    // Runs git in the given folder, or at the tree's root when none is given. The name and mail
    // address are passed along because a commit needs them and the machine may have none set. A
    // failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void git(const QStringList &arguments, const QString &folder = {}) const
    {
        ASSERT_EQ(
            RunSpawned(QStringList{"git", "-C", path(folder), "-c", "user.name=t", "-c", "user.email=t@t"} +
                       arguments),
            0)
            << arguments.join(' ').toStdString();
    }
};

// Recursion never enters version-control folders nor excluded ones; a folder the person listed
// is searched whatever its name.
TEST_F(FileSelectionTest, RecursionLeavesOutVersionControlAndExcludedFolders)
{
    for (const char *file : {"r/.git/hooks/notes.txt", "r/.hg/store/data", "r/.svn/entries", "r/CVS/Root",
                             "r/node_modules/lib/index.js", "r/build-x/out.o", "r/src/main.c",
                             "r/src/.git/config", "r/builder/notes"})
        write(file, "x");
    // "build-*" matches build-x but not builder, which must therefore stay.
    const FileSelection excluding{.excludedFolders = {"node_modules", "build-*"}};

    // Folders come level by level: node_modules/lib follows src, because all sub-folders of r come
    // before any folder below them.
    EXPECT_EQ(gathered({path("r")}),
              QStringList({"r", "r/build-x", "r/builder", "r/node_modules", "r/src", "r/node_modules/lib"}));
    EXPECT_EQ(gathered({path("r")}, excluding), QStringList({"r", "r/builder", "r/src"}));
    // The exclusions apply to folders found on the way, not to the picked ones: node_modules is
    // kept, and its sub-folder lib is still entered.
    EXPECT_EQ(gathered({path("r/src/.git"), path("r/node_modules")}, excluding),
              QStringList({"r/src/.git", "r/node_modules", "r/node_modules/lib"}));
    const QStringList everything = gathered({path("r")}, {.versionControl = true});
    for (const char *folder : {"r/.git", "r/.git/hooks", "r/.hg/store", "r/.svn", "r/CVS", "r/src/.git"})
        EXPECT_TRUE(everything.contains(folder)) << folder;

    // Listed by hand, a folder named .git gives its files.
    EXPECT_EQ(taken({}, {path("r/.git/hooks")}), QStringList{"r/.git/hooks/notes.txt"});
}

TEST_F(FileSelectionTest, ExcludedNamesLeaveOutFilesOfFoldersButNotListedFiles)
{
    for (const char *file : {"d/app.js", "d/app.min.js", "d/vendor.MIN.js", "d/notes.txt", "d/min.js"})
        write(file, "x");
    // "*.min.js" leaves out app.min.js, but not min.js, which has no dot before "min", nor
    // vendor.MIN.js, as letter case counts. "notes.*" matches notes.txt, which stays because it is
    // listed by hand.
    const FileSelection selection{.excludedFiles = {"*.min.js", "notes.*"}};
    EXPECT_EQ(taken({path("d/notes.txt")}, {path("d")}, selection),
              QStringList({"d/notes.txt", "d/app.js", "d/min.js", "d/vendor.MIN.js"}));
}

// Files come in the order a file manager shows them, the folders' and the sub-folders' too; listed
// paths keep the order they were listed in.
TEST_F(FileSelectionTest, FilesAndSubFoldersComeInNaturalNameOrder)
{
    QStringList expected{"z/b.txt", "z/a.txt"};
    for (int i = 1; i <= 30; ++i) {
        write(QString("z/f%1.txt").arg(i), "x");
        expected.append(QString("z/f%1.txt").arg(i));
    }
    write("z/a.txt", "x");
    write("z/b.txt", "x");
    for (const char *folder : {"z/s10", "z/s9", "z/S1", "z/s1b"})
        ASSERT_TRUE(QDir().mkpath(path(folder)));

    expected.insert(2, "z/a.txt");
    expected.removeAt(1);
    // b.txt, listed by hand, comes first and is not repeated among the folder's files. The numbers
    // in names count by value, so f2 comes before f10.
    EXPECT_EQ(taken({path("z/b.txt")}, {path("z")}), expected);
    // Letter case does not affect the order: S1 comes before s1b, and s9 before s10.
    EXPECT_EQ(gathered({path("z")}), QStringList({"z", "z/S1", "z/s1b", "z/s9", "z/s10"}));
}

TEST_F(FileSelectionTest, TheSizeLimitLeavesOutLargerFilesOfFoldersAndCountsThem)
{
    // The limit is inclusive: 1024 bytes are taken at a limit of 1024, and 1025 are not.
    write("d/at.txt", QByteArray(1024, 'a'));
    write("d/over.txt", QByteArray(1025, 'a'));
    write("d/empty.txt", {});
    FileListGaps gaps;
    EXPECT_EQ(taken({path("d/over.txt")}, {path("d")}, {.maxFileSize = 1024}, &gaps),
              QStringList({"d/over.txt", "d/at.txt", "d/empty.txt"}));
    // over.txt is taken because it is listed by hand, yet it still counts as left out of the
    // folder.
    EXPECT_EQ(gaps.larger, 1);
    EXPECT_EQ(gaps.count(), 0); // on purpose, so no gap
    // A limit of 0 is a real limit that only empty files meet, not a sign for no limit. The count
    // starts anew with each call: 2 here, not 3.
    EXPECT_EQ(taken({}, {path("d")}, {.maxFileSize = 0}, &gaps), QStringList{"d/empty.txt"});
    EXPECT_EQ(gaps.larger, 2);
}

// Inside a work tree only what git lists: tracked files (also where an ignore rule matches them)
// and untracked ones no rule matches, nested .gitignore files and nested repositories included.
TEST_F(FileSelectionTest, GitIgnoredFilesAndFoldersAreLeftOut)
{
    write("repo/.gitignore", "*.log\nbuild/\n");
    write("repo/kept.log", "tracked, though ignored");
    write("repo/a.txt", "tracked");
    ASSERT_NO_FATAL_FAILURE(git({"init", "-q", path("repo")}));
    ASSERT_NO_FATAL_FAILURE(git({"add", ".gitignore", "a.txt"}, "repo"));
    // Without -f git refuses to add kept.log, because the rule *.log matches it.
    ASSERT_NO_FATAL_FAILURE(git({"add", "-f", "kept.log"}, "repo"));
    ASSERT_NO_FATAL_FAILURE(git({"commit", "-q", "-m", "start"}, "repo"));
    // Written after the commit, so these files stay untracked.
    write("repo/new.txt", "untracked");
    write("repo/debug.log", "ignored");
    write("repo/build/out.txt", "in an ignored folder");
    write("repo/src/.gitignore", "secret.txt\n");
    write("repo/src/secret.txt", "ignored by the nested rule");
    write("repo/src/code.txt", "untracked");
    write("repo/inner/.gitignore", "*.tmp\n");
    write("repo/inner/own.txt", "in a nested repository");
    write("repo/inner/x.tmp", "ignored by the nested repository");
    // Makes inner a repository of its own, whose rules and files git then lists separately from
    // those of repo.
    ASSERT_NO_FATAL_FAILURE(git({"init", "-q", path("repo/inner")}));
    write("outside/o.txt", "not in a work tree");

    // From here on the name git means this selection and hides the helper function, so every git
    // command has to come before.
    const FileSelection git{.gitIgnored = true};
    EXPECT_EQ(gathered({path("repo")}, git), QStringList({"repo", "repo/inner", "repo/src"}));
    FileListGaps gaps;
    const QStringList folders{path("repo"), path("repo/inner"), path("repo/src"), path("outside")};
    // debug.log is taken only because it is listed by hand, kept.log because it is tracked, and
    // o.txt because no rule applies outside a work tree.
    EXPECT_EQ(taken({path("repo/debug.log")}, folders, git, &gaps),
              QStringList({"repo/debug.log", "repo/.gitignore", "repo/a.txt", "repo/kept.log", "repo/new.txt",
                           "repo/inner/.gitignore", "repo/inner/own.txt", "repo/src/.gitignore",
                           "repo/src/code.txt", "outside/o.txt"}));
    EXPECT_EQ(gaps.gitIgnored, 2); // inner/x.tmp, src/secret.txt; debug.log was listed
    // A folder git ignores as a whole, listed by the person, is searched as listed.
    EXPECT_EQ(taken({}, {path("repo/build")}, git), QStringList{"repo/build/out.txt"});
    // Without asking git, everything.
    EXPECT_EQ(gathered({path("repo")}), QStringList({"repo", "repo/build", "repo/inner", "repo/src"}));
}

// A work tree git will not list stops the listing, naming the folder: never taken as no work tree.
TEST_F(FileSelectionTest, AFolderGitRefusesStopsTheRunBeforeAnyFile)
{
    // A .git file that points to a folder that does not exist: git takes broken for a work tree
    // but cannot open it.
    write("broken/.git", "gitdir: /nowhere/at/all\n");
    write("broken/a.txt", "x");
    // The failure is not looked at here; the job holds it and reports it when the run starts.
    job.ExtractFilesList("*.txt", {}, {path("broken")}, {.gitIgnored = true});
    const ReplaceResult result = job.StartReplaceFiles({.search = {.find = "x", .with = "y"}});
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->operation, FileFailure::Operation::AskGit);
    // git's own words follow this beginning and may differ between versions, so only the beginning
    // is compared.
    EXPECT_TRUE(result.failure->message().startsWith(
        QString("Cannot tell which files git ignores in folder \"%1\". git: ").arg(path("broken"))))
        << result.failure->message().toStdString();
    // The file holds the search text, so a run that went ahead would have written "y".
    EXPECT_EQ(read("broken/a.txt"), "x");
}

// The journal's record of a run keeps where it looked, any name whole; a record from before that
// took everything.
TEST(FileSelectionRecord, TheRunsFactsKeepTheSelection)
{
    RunFacts facts;
    facts.search = {.find = "a", .with = "b"};
    // The second name holds a line break and a comma, which the record must not take for the end
    // of a name.
    facts.selection = {.excludedFiles = {"*.min.js", "a\nb, c"},
                       .excludedFolders = {"node_modules"},
                       .gitIgnored = true,
                       .maxFileSize = 10 << 20};
    facts.files = 3;
    facts.time = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);
    const std::optional<RunFacts> read = RunFacts::decode(facts.encode());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->selection, facts.selection);

    QByteArray before = facts.encode();
    // Cuts the record from its "exclude " entry up to "files ", which leaves a record without any
    // selection. This relies on encode writing the selection right before the number of files.
    before.replace(before.indexOf("exclude "), before.indexOf("files ") - before.indexOf("exclude "), "");
    const std::optional<RunFacts> old = RunFacts::decode(before);
    ASSERT_TRUE(old);
    // A record without a selection reads as one that entered version-control folders too, not as
    // the default selection, which leaves them out.
    EXPECT_EQ(old->selection, FileSelection({.versionControl = true}));
    EXPECT_EQ(old->files, 3);
}

TEST(FileSelectionText, ExcludeTextsAndSizesAreReadAsWritten)
{
    // Commas and semicolons both separate, empty parts are dropped, and a slash at the end makes a
    // name a folder's. Spaces around a name go, but those inside stay, as in "a b.txt".
    const ExcludeGlobs globs = SplitExcludeText(" *.min.js, node_modules/ ;;build*/,a b.txt ,");
    EXPECT_EQ(globs.files, QStringList({"*.min.js", "a b.txt"}));
    EXPECT_EQ(globs.folders, QStringList({"node_modules", "build*"}));
    // A pattern with a slash inside is unusable, and the first such pattern is returned.
    EXPECT_EQ(UnusableGlob({"*.js", "src/*.js"}), std::optional<QString>("src/*.js"));
    EXPECT_EQ(UnusableGlob({"*.js", "[ab]?"}), std::nullopt);

    const struct
    {
        const char *text;
        // Units are powers of 1024 in either letter case, so "10 mib" is 10485760. Signs,
        // fractions and unknown units give nothing, and neither does a size too large for 64 bits,
        // such as the last one.
        std::optional<qint64> bytes;
    } sizes[] = {
        {"0", 0},
        {"1500", 1500},
        {"500K", 500 * 1024},
        {"10M", 10 * 1024 * 1024},
        {"10 mib", 10 * 1024 * 1024},
        {"1G", qint64(1) << 30},
        {"2TB", qint64(2) << 40},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"1.5M", std::nullopt},
        {"10X", std::nullopt},
        {"999999999999999T", std::nullopt},
    };
    for (const auto &size : sizes)
        EXPECT_EQ(ParseFileSize(size.text), size.bytes) << size.text;
    EXPECT_EQ(FileSizeText(10 * 1024 * 1024), "10 MB");
    // 1536 bytes are one and a half KB, not a whole number of units, so the size is given in
    // bytes.
    EXPECT_EQ(FileSizeText(1536), "1,536 bytes");
}

} // namespace
