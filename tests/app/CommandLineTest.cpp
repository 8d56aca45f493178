/*
 * Runs the built program as a separate process on files in a temporary folder, then checks its
 * exit status, both output streams and the bytes left on disk. The fixture gives each test a fresh
 * folder and its own state and configuration folders, so that undo journals do not mix. A test
 * writes its input, calls quorvel or run, and compares the Outcome, in which a fixed word stands
 * for the folder's changing path. For a replacing run, 0 means done, 1 an error that stopped it, 2
 * a refused request and 3 that something was skipped.
 */
#include "support/SpawnedProgram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <regex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Runs the real program on temporary folders. Permission cases run it as an unprivileged user
// (setpriv) when the tests run as root, and the full disk is a small tmpfs in a private mount
// namespace, so that none of them depends on who runs the tests.

namespace {

// Head of a rewritten file. Unless the format is kept, a changed file becomes UTF-8 with this mark
// and CR LF line breaks, so the expected contents are built as bom plus text.
const QByteArray bom("\xEF\xBB\xBF");

// Output as std::string, so that failures print text.
struct Outcome
{
    // run leaves -1 for a process that did not exit normally. No exit status has that value, so a
    // crash cannot pass for an expected code.
    int code = -1;
    std::string out;
    std::string err;
};

// Who runs the program. The difference matters when the tests run as root, whom file permissions
// do not hold back; for another user both values start the program in the same way.
enum class As
{
    Caller,
    Unprivileged
};

class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Reachable and writable for the unprivileged user too.
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        // The runs' undo journal, and no settings of the user's.
        QFile::setPermissions(state.path(), QFileDevice::Permissions(0x7777));
        // Set in the test process itself, so that each child inherits it, also those started
        // through sh or setpriv and those given a changed copy of the environment.
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(state.path() + "/config"));
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    // Creates or overwrites the file, with its parent folders, and returns its absolute path. The
    // mode of the direct parent is opened up; folders further up keep what mkpath gave them.
    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile::setPermissions(QFileInfo(file).path(), QFileDevice::Permissions(0x7777));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // Qt's flags use one hexadecimal digit each for owner, current user, group and others, so
        // 0x6666 is read and write for all of them, not an octal mode. Without it the umask could
        // shut out the unprivileged user.
        out.setPermissions(QFileDevice::Permissions(0x6666));
        return file;
    }

    QByteArray read(const QString &relative) const
    {
        QFile in(path(relative));
        // A file that cannot be opened fails the test, but the call goes on and returns no bytes,
        // so the comparison that follows fails as well.
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << relative.toStdString();
        return in.readAll();
    }

    // Output with the temporary folder written as <dir>.
    QString normalised(QString text) const { return text.replace(dir.path(), QStringLiteral("<dir>")); }

    // prepare adjusts the process before it starts (its output, what its child does before exec).
    Outcome run(const QString &program, const QStringList &arguments,
                const std::function<void(QProcess &)> &prepare = {}) const
    {
        QProcess process;
        // Relative names in the arguments, such as a.txt or plan.json, therefore mean files in the
        // temporary folder.
        process.setWorkingDirectory(dir.path());
        if (prepare)
            prepare(process);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
        // The output is decoded as UTF-8 before the folder's path is replaced, so bytes that are
        // not UTF-8 would be altered here. Tests with such file names look at the files through od
        // instead of comparing printed names.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                normalised(QString::fromUtf8(process.readAllStandardOutput())).toStdString(),
                normalised(QString::fromUtf8(process.readAllStandardError())).toStdString()};
    }

    Outcome quorvel(const QStringList &arguments, As as = As::Caller) const
    {
        // Changing the user needs root. Anyone else is unprivileged already, so the program is
        // started directly. Clearing the supplementary groups matters because one of root's groups
        // could otherwise still open a file.
        if (as == As::Unprivileged && geteuid() == 0)
            return run("setpriv",
                       QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", QUORVEL_BINARY} +
                           arguments);
        return run(QUORVEL_BINARY, arguments);
    }

    QTemporaryDir dir;
    // Kept apart from dir, so that the journal and its copies of files do not turn up when a test
    // scans dir.
    QTemporaryDir state;
};

TEST_F(CommandLineTest, ReplacesAndPrintsTheSummary)
{
    write("a.txt", "foo Foo\n");
    write("b.text", "nothing");
    write("c.log", "foo");
    write("sub/d.txt", "foo");

    const Outcome result = quorvel({"replace", "--folder", dir.path(), "--find", "foo", "--with", "bar"});

    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, "2 files checked, 1 changed, 2 replacements\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(read("a.txt"), bom + "bar bar\r\n");
    EXPECT_EQ(read("b.text"), "nothing");
    EXPECT_EQ(read("c.log"), "foo");
    EXPECT_EQ(read("sub/d.txt"), "foo");
}

TEST_F(CommandLineTest, OptionsReachTheJob)
{
    // Each row adds its options to the same command and names the contents of the three files
    // afterwards. In the last row the empty mask lets nothing through from the folder, so the file
    // named with --file is the one that is checked, whatever its extension.
    const struct
    {
        QStringList arguments;
        std::string summary;
        QByteArray a, log, deep;
    } cases[] = {
        {{"--case-sensitive"},
         "1 files checked, 1 changed, 1 replacements\n",
         bom + "x Foo\r\n",
         "foo",
         "foo"},
        {{"--mask", "*.log;*.txt"},
         "2 files checked, 2 changed, 3 replacements\n",
         bom + "x x\r\n",
         bom + "x\r\n",
         "foo"},
        {{"--recursive"},
         "2 files checked, 2 changed, 3 replacements\n",
         bom + "x x\r\n",
         "foo",
         bom + "x\r\n"},
        {{"--file", "notes.log", "--mask", ""},
         "1 files checked, 1 changed, 1 replacements\n",
         "foo Foo",
         bom + "x\r\n",
         "foo"},
    };
    for (const auto &c : cases) {
        // Written anew for each row, because the row before has changed some of them.
        write("a.txt", "foo Foo");
        write("notes.log", "foo");
        write("sub/deep/d.txt", "foo");
        const Outcome result = quorvel(
            QStringList{"replace", "--folder", dir.path(), "--find", "foo", "--with", "x"} + c.arguments);
        const std::string label = c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.code, 0) << label << result.err;
        EXPECT_EQ(result.out, c.summary) << label;
        EXPECT_EQ(read("a.txt"), c.a) << label;
        EXPECT_EQ(read("notes.log"), c.log) << label;
        EXPECT_EQ(read("sub/deep/d.txt"), c.deep) << label;
    }
}

TEST_F(CommandLineTest, DryRunListsTheFilesAndWritesNothing)
{
    write("a.txt", "foo");
    write("b.txt", "bar");
    // One file is named relative to the working directory and one absolutely; the listing shows
    // the absolute path for the first. An empty --with is a valid replacement that deletes the
    // text, while an empty --find is refused.
    const Outcome result = quorvel(
        {"replace", "--file", "a.txt", "--file", path("b.txt"), "--find", "foo", "--with", "", "--dry-run"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "<dir>/a.txt\n2 files checked, 1 would change, 1 replacements\n");
    EXPECT_EQ(read("a.txt"), "foo");
}

TEST_F(CommandLineTest, MissingPathsAreWarnings)
{
    write("one/a.txt", "foo");
    write("three/c.txt", "foo");
    // The first missing folder ends the folder scan, so three is not searched although it exists.
    // The three skips are gone.txt, two and three, while the file from folder one is still
    // replaced.
    const Outcome result = quorvel({"replace", "--file", "gone.txt", "--folder", "one", "--folder", "two",
                                    "--folder", "three", "--find", "foo", "--with", "x"});
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(result.err, "warning: file \"<dir>/gone.txt\" does not exist\n"
                          "warning: folder \"<dir>/two\" does not exist; the folder scan stops there\n"
                          "warning: folder \"<dir>/three\" not scanned\n");
    EXPECT_EQ(result.out, "1 files checked, 1 changed, 1 replacements, 3 skipped\n");
    EXPECT_EQ(read("three/c.txt"), "foo");
}

// Whatever is not taken is said with the system's reason, and counted.
// Words follow the user's language (help, errors, warnings, the summary, Qt's own parser words);
// the paths stay as they are.
TEST_F(CommandLineTest, WordsFollowTheLanguageAndPathsStay)
{
    write("a.txt", "foo");
    const auto german = [](QProcess &process) {
        // Starts from a copy of the current environment, so that PATH and the fixture's folders
        // stay. LANGUAGE is the single addition.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LANGUAGE", "de");
        process.setProcessEnvironment(environment);
    };
    Outcome result = run(QUORVEL_BINARY,
                         {"replace", "--folder", dir.path(), "--file", "gone.txt", "--find", "foo", "--with",
                          "x", "--dry-run"},
                         german);
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(result.err, "Warnung: Datei \"<dir>/gone.txt\" existiert nicht\n");
    EXPECT_EQ(result.out,
              "<dir>/a.txt\n1 Dateien geprüft, 1 würden sich ändern, 1 Ersetzungen, 1 übersprungen\n");

    result = run(QUORVEL_BINARY, {"replace", "--find", "", "--with", "x"}, german);
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(result.err,
              "quorvel replace: --find ist leer\n'quorvel replace --help' liefert weitere Informationen.\n");
    // This message is worded by Qt's own command-line parser, so it shows that Qt's translation is
    // loaded besides the program's.
    result = run(QUORVEL_BINARY, {"replace", "--colour"}, german);
    EXPECT_EQ(result.err, "quorvel replace: Unbekannte Option 'colour'.\n"
                          "'quorvel replace --help' liefert weitere Informationen.\n");

    result = run(QUORVEL_BINARY, {"replace", "--help"}, german);
    EXPECT_EQ(result.code, 0);
    // Selected parts are looked for instead of the whole text, so a new option does not break this
    // test.
    for (const char *part : {"Aufruf: quorvel replace [Optionen]\n", "Optionen:\n", "--folder <ORDNER>",
                             "Ein Ordner, dessen Dateien geprüft werden", "\nRückgabewert:\n"})
        EXPECT_NE(result.out.find(part), std::string::npos) << part << "\n" << result.out;
}

// The language comes from the environment as the desktop sets it, with no generated system locale
// needed; LANGUAGE goes first, and a language without a translation is English.
TEST_F(CommandLineTest, TheLanguageIsTheEnvironmentsFirstTranslatedOne)
{
    const std::string german = "quorvel replace: --find ist leer\n",
                      english = "quorvel replace: --find is empty\n";
    // Each row sets the variables that decide the language. LC_ALL goes before LC_MESSAGES and
    // LANG, so rows that test those two unset it first. In fr:de the French entry has no
    // translation and the list goes on to German, while LANGUAGE=en wins over a German LC_ALL.
    const struct
    {
        std::vector<std::pair<QString, QString>> environment; // an empty value unsets the variable
        std::string firstLine;
    } cases[] = {
        {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, german},
        {{{"LC_ALL", "de_AT.UTF-8"}}, german},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "C.UTF-8"}}, german},
        {{{"LANGUAGE", "fr:de"}}, german},
        {{{"LANGUAGE", "en"}, {"LC_ALL", "de_DE.UTF-8"}}, english},
        {{{"LC_ALL", "fr_FR.UTF-8"}}, english},
        {{{"LC_ALL", "C"}}, english},
    };
    for (const auto &c : cases) {
        const Outcome result =
            run(QUORVEL_BINARY, {"replace", "--find", "", "--with", "x"}, [&](QProcess &process) {
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                for (const auto &[name, value] : c.environment) {
                    if (value.isEmpty())
                        environment.remove(name);
                    else
                        environment.insert(name, value);
                }
                process.setProcessEnvironment(environment);
            });
        EXPECT_EQ(result.code, 2);
        // Compares the first line with its line break. The second line, which points to the help,
        // is translated too and is left out here.
        EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), c.firstLine)
            << c.environment.front().first.toStdString() << '=' << c.environment.front().second.toStdString();
    }
}

TEST_F(CommandLineTest, EverySkipIsSaid)
{
    write("top/a.txt", "foo");
    write("top/closed/b.txt", "foo");
    write("shut/c.txt", "foo");
    // No permission at all shuts the folder to its owner as well. Root would list it all the same,
    // which is why the run below is unprivileged.
    QFile::setPermissions(path("top/closed"), {});
    QFile::setPermissions(path("shut"), {});
    // A named pipe with no writer: opening it for reading in the usual way would block, so a
    // program that did not check the file type first would hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0666), 0);
    const Outcome result = quorvel({"replace", "--folder", "top", "--recursive", "--folder", "shut", "--file",
                                    "pipe", "--file", "top", "--find", "foo", "--with", "x"},
                                   As::Unprivileged);
    EXPECT_EQ(result.code, 3);
    // Named files are reported before folders, in the order given. The closed subfolder comes
    // last, after the folder shut that was named later than top. Each of the four warnings counts
    // as one skip.
    EXPECT_EQ(result.err, "warning: file \"<dir>/pipe\" is not a regular file\n"
                          "warning: file \"<dir>/top\" is a folder\n"
                          "warning: folder \"<dir>/shut\" cannot be listed: Permission denied\n"
                          "warning: folder \"<dir>/top/closed\" cannot be listed: Permission denied\n");
    EXPECT_EQ(result.out, "1 files checked, 1 changed, 1 replacements, 4 skipped\n");
}

// Another program's lock on a file: with no time to wait, the file is left unchanged and named,
// and the run goes on.
TEST_F(CommandLineTest, AFileHeldByAnotherProgramIsSkippedAndNamed)
{
    write("held.txt", "foo");
    write("free.txt", "foo");
    QFile holder(path("held.txt"));
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    // flock allows an exclusive lock through a descriptor opened for reading. The lock belongs to
    // this open file and lasts until holder is closed at the end of the test, so it covers the
    // whole run below.
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX), 0);
    const Outcome result =
        quorvel({"replace", "--folder", dir.path(), "--find", "foo", "--with", "bar", "--wait", "0"});
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(result.err,
              "warning: file \"<dir>/held.txt\" is held by another program (open for writing, or locked)\n");
    // The held file is counted as skipped and not as checked, so the numbers describe free.txt
    // alone.
    EXPECT_EQ(result.out, "1 files checked, 1 changed, 1 replacements, 1 skipped\n");
    EXPECT_EQ(read("held.txt"), "foo");
}

TEST_F(CommandLineTest, NamesThatAreNotUtf8RoundTrip)
{
    // Through a shell, since the names cannot travel as text.
    const QString script = R"sh(
cd "$1" && mkdir d && printf foo > "$(printf 'd/caf\351.txt')" && printf foo > "$(printf 'd/\377.txt')"
printf foo > "$(printf 'one\376.log')"
"$2" replace --folder d --file "$(printf 'one\376.log')" --find foo --with bar
for f in "$(printf 'd/caf\351.txt')" "$(printf 'd/\377.txt')" "$(printf 'one\376.log')"; do
  od -An -c "$f" | tr -s ' '
done
rm -r d "$(printf 'one\376.log')" # names the temporary folder's clean-up cannot spell
)sh";
    // The word after the script becomes the shell's own name, so inside the script the folder is
    // the first parameter and the program the second.
    const Outcome result = run("sh", {"-c", script, "sh", dir.path(), QUORVEL_BINARY});
    EXPECT_EQ(result.err, "");
    // od prints bytes above 127 in octal: 357 273 277 is EF BB BF, the UTF-8 mark. Three equal
    // lines show that each oddly named file was found and rewritten under its own name.
    EXPECT_EQ(result.out, "3 files checked, 3 changed, 3 replacements\n"
                          " 357 273 277 b a r \\r \\n\n"
                          " 357 273 277 b a r \\r \\n\n"
                          " 357 273 277 b a r \\r \\n\n");
}

// Another tool's list of files: names relative to where the command runs, with spaces, any
// extension; line breaks, or NUL where a name holds a line break; from a file or standard input.
TEST_F(CommandLineTest, FilesFromAnotherToolsList)
{
    // The rows differ in where the list comes from and how its names are separated. An empty line
    // in the list is passed over, and the last name counts even without a final separator, as the
    // last row shows. A list can be combined with --file.
    const struct
    {
        QStringList arguments;
        // What the test sends to standard input. Arrays that hold a NUL are built with their
        // length, 22 for the two names with a NUL each, since a plain string would end at the
        // first one.
        QByteArray in;
        QStringList changed;
    } cases[] = {
        {{"--files-from", "names.list"}, {}, {"a b.txt", "sub/c.log"}},
        {{"--files-from", "-"}, "sub/c.log\n\n", {"sub/c.log"}},
        {{"--files-from", "-", "-0"},
         QByteArray("line\nbreak.md\0a b.txt\0", 22),
         {"line\nbreak.md", "a b.txt"}},
        {{"--null", "--files-from", "-", "--file", "other.txt"},
         QByteArray("sub/c.log", 9),
         {"other.txt", "sub/c.log"}},
    };
    const QStringList files = {"a b.txt", "sub/c.log", "line\nbreak.md", "other.txt"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        write("names.list", "a b.txt\nsub/c.log\n");
        for (const QString &file : files)
            write(file, "foo");
        const Outcome result =
            run(QUORVEL_BINARY, QStringList{"replace", "--find", "foo", "--with", "bar"} + c.arguments,
                [&](QProcess &process) {
                    process.setProcessChannelMode(QProcess::SeparateChannels);
                    // prepare is called before the process starts, so the writing waits for the
                    // started signal. Closing the channel gives the program its end of input;
                    // without that, reading the list from standard input would not end.
                    QObject::connect(&process, &QProcess::started, [&process, &c] {
                        process.write(c.in);
                        process.closeWriteChannel();
                    });
                });
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(result.out, QStringLiteral("%1 files checked, %1 changed, %1 replacements\n")
                                  .arg(c.changed.size())
                                  .toStdString());
        // All four files are compared, also those not in the list, so a name split or read wrongly
        // shows as a missing or an unexpected change.
        for (const QString &file : files)
            EXPECT_EQ(read(file), c.changed.contains(file) ? bom + "bar\r\n" : QByteArray("foo"))
                << file.toStdString();
    }
}

// With --keep-format a script keeps its first line working; a Windows-1252 file that cannot hold the
// replacement stops the run unchanged, unless it may become UTF-8. "--find --keep-format" looks for
// that text.
TEST_F(CommandLineTest, KeepFormatChangesOnlyTheReplacedText)
{
    // The first two rows show why the option exists: without it the script gains a mark before its
    // #! and CR LF breaks. The arrow U+2192 has no code in Windows-1252, so the third row stops
    // with 1 and leaves the file alone, while the fallback rewrites the whole file as UTF-8,
    // turning the byte E9 into C3 A9.
    const struct
    {
        QStringList options;
        QByteArray before;
        QString with;
        int code;
        QByteArray after;
    } cases[] = {
        {{"--keep-format"}, "#!/bin/sh\necho foo\n", "bar", 0, "#!/bin/sh\necho bar\n"},
        {{}, "#!/bin/sh\necho foo\n", "bar", 0, bom + "#!/bin/sh\r\necho bar\r\n"},
        {{"--keep-format"}, "caf\xE9 foo", QString::fromUtf16(u"\u2192"), 1, "caf\xE9 foo"},
        {{"--keep-format=utf8-fallback"},
         "caf\xE9 foo",
         QString::fromUtf16(u"\u2192"),
         0,
         bom + "caf\xC3\xA9 \xE2\x86\x92"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        write("f.sh", c.before);
        const Outcome result = quorvel(
            QStringList{"replace", "--file", path("f.sh"), "--find", "foo", "--with", c.with} + c.options);
        EXPECT_EQ(result.code, c.code) << result.err;
        EXPECT_EQ(read("f.sh"), c.after);
        if (c.code == 1) {
            // Compares the message up to its first full stop, which is the one in f.sh, so the
            // wording after the file name is not pinned.
            EXPECT_EQ(result.err.substr(0, result.err.find('.')),
                      "Cannot keep the encoding of file \"<dir>/f");
        }
    }
    // Its diff tells of no change of form.
    write("f.sh", "#!/bin/sh\necho foo\n");
    const Outcome diff = quorvel(
        {"replace", "--file", path("f.sh"), "--find", "foo", "--with", "bar", "--keep-format", "--diff"});
    // A change of form would put a line starting with # before this one, so the first line being
    // the file header shows that there is none.
    EXPECT_EQ(diff.out.substr(0, diff.out.find('\n')), "--- <dir>/f.sh");
    write("f.sh", "--keep-format\n");
    // The word after --find is taken as its value even though it looks like an option. The format
    // is therefore not kept, and the file gains its mark and CR LF.
    const Outcome literal =
        quorvel({"replace", "--file", path("f.sh"), "--find", "--keep-format", "--with", "kept"});
    EXPECT_EQ(literal.code, 0) << literal.err;
    EXPECT_EQ(read("f.sh"), bom + "kept\r\n");
}

TEST_F(CommandLineTest, UsageErrorsExitWithTwo)
{
    // Each row is a command line that must be refused with 2, its reason as the first line on
    // standard error and nothing on standard output. A first word without dashes could also be a
    // file or folder, so frobnicate gets another message than --frobnicate.
    const struct
    {
        QStringList arguments;
        QString firstLine;
    } cases[] = {
        {{"replace", "--with", "x"}, "quorvel replace: --find is required"},
        {{"replace", "--find", "x"}, "quorvel replace: --with is required"},
        {{"replace", "--find", "x", "--with", "y", "--colour"}, "quorvel replace: Unknown option 'colour'."},
        {{"replace", "--find", "x", "--with", "y", "stray"}, "quorvel replace: unexpected argument 'stray'"},
        {{"replace", "--find"}, "quorvel replace: Missing value after '--find'."},
        {{"replace", "--find", "", "--with", "y"}, "quorvel replace: --find is empty"},
        {{"replace", "--find", "x", "--find", "y", "--with", "z"},
         "quorvel replace: --find is given more than once"},
        {{"replace", "--find", "x", "--with", "y", "--with", "z"},
         "quorvel replace: --with is given more than once"},
        {{"frobnicate"}, "quorvel: no command, folder or file named \"frobnicate\""},
        {{"--frobnicate"}, "quorvel: unknown command '--frobnicate'"},
        {{"replace", "--find", "x", "--with", "y", "--wait", "soon"},
         "quorvel replace: --wait takes a number of seconds (0 to 86400)"},
        {{"replace", "--find", "x", "--with", "y", "-0"}, "quorvel replace: -0 goes with --files-from"},
        {{"replace", "--find", "x", "--with", "y", "--keep-format=utf16"},
         "quorvel replace: --keep-format takes no value or utf8-fallback"},
        {{"replace", "--find", "x", "--with", "y", "--files-from", "absent.list"},
         "quorvel replace: cannot open the file list \"absent.list\": No such file or directory"},
        {{"replace", "--find", "x", "--with", "y", "--exclude", "*.js,src/*.js"},
         "quorvel replace: the glob \"src/*.js\" cannot be used: a glob matches a file's or a folder's name, "
         "never a path with \"/\""},
        {{"replace", "--find", "x", "--with", "y", "--max-filesize", "1.5M"},
         "quorvel replace: --max-filesize takes a size such as 500K, 10M or 1G"},
        {{"apply"}, "quorvel apply: the plan to apply is missing"},
        {{"apply", "plan.json", "stray"}, "quorvel apply: unexpected argument 'stray'"},
        {{"apply", "plan.json", "--find", "x"}, "quorvel apply: Unknown option 'find'."},
        {{"apply", "plan.json", "--wait", "-1"},
         "quorvel apply: --wait takes a number of seconds (0 to 86400)"},
    };
    for (const auto &c : cases) {
        const Outcome result = quorvel(c.arguments);
        EXPECT_EQ(result.code, 2) << c.arguments.join(' ').toStdString();
        // The rest of the error output is the pointer to the help, which is the same for a whole
        // command and is checked elsewhere.
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.firstLine.toStdString());
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CommandLineTest, HelpAndVersion)
{
    const Outcome help = quorvel({"replace", "--help"});
    EXPECT_EQ(help.code, 0);
    // rfind with position 0 can match at the very start and nowhere else, so this asks whether the
    // text begins with the usage line.
    EXPECT_EQ(help.out.rfind("Usage: quorvel replace [options]\n", 0), 0u) << help.out;
    for (const char *option :
         {"--folder", "--file", "--mask", "--find", "--with", "--case-sensitive", "--recursive", "--exclude",
          "--exclude-dir", "--include-vcs", "--gitignore", "--max-filesize", "--dry-run", "--diff",
          "--preview", "--no-sync", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // The line break and two spaces before each number tie the search to the list of exit
    // statuses, so a digit elsewhere in the help does not count.
    for (const char *status : {"\n  0 ", "\n  1 ", "\n  2 ", "\n  3 ", "\n  130 "})
        EXPECT_NE(help.out.find(status), std::string::npos) << "exit status" << status;
    const Outcome version = quorvel({"replace", "--version"});
    EXPECT_EQ(version.code, 0);
    // QUORVEL_VERSION is a string literal from the build, joined to its neighbours when the test
    // is compiled.
    EXPECT_EQ(version.out, "quorvel " QUORVEL_VERSION "\n");
    const Outcome apply = quorvel({"apply", "--help"});
    EXPECT_EQ(apply.code, 0);
    EXPECT_EQ(apply.out.rfind("Usage: quorvel apply [options] PLAN\n", 0), 0u) << apply.out;
    for (const char *part : {"--wait", "--no-sync", "PLAN ", "\n  3 "})
        EXPECT_NE(apply.out.find(part), std::string::npos) << part;
}

// Paths longer than the system takes cannot be searched: the first such folder is named, and the run
// says that it skipped something.
TEST_F(CommandLineTest, TooDeepATreeNamesTheFirstFolderNotSearched)
{
    write("top/a.txt", "foo");
    const char *const name = "dddddddddd";
    // Made from folder to folder, as no path reaches the deepest ones.
    int folder = ::open(QFile::encodeName(path("top")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // 600 levels of a ten-letter name and a slash make 6600 bytes, well over the 4096 the system
    // takes for one path. Each folder is made relative to the open one above it, and the loop
    // stops when a folder cannot be opened.
    for (int level = 0; level < 600 && folder >= 0; ++level) {
        EXPECT_EQ(::mkdirat(folder, name, 0777), 0);
        const int below = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        // The parent was closed just before, so a single descriptor is open at a time and 600
        // levels do not use up the limit on open files.
        folder = below;
    }
    ASSERT_GE(folder, 0);
    // This file holds a match too. Had the search come this far, the summary would count two
    // files.
    const int deep = ::openat(folder, "deep.txt", O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
    ::close(folder);
    ASSERT_GE(deep, 0);
    EXPECT_EQ(::write(deep, "foo", 3), 3);
    ::close(deep);
    QString first = path("top");
    // Works out the folder that the warning must name: the first whose path has 4096 bytes or
    // more. The system's limit includes the closing NUL, so 4095 bytes is the longest usable path.
    while (QFile::encodeName(first).size() < 4096)
        first += QStringLiteral("/") + name;

    const Outcome result =
        quorvel({"replace", "--folder", "top", "--recursive", "--find", "foo", "--with", "x"});
    // Taken away with rm, which can go down from folder to folder. Removal by full path would meet
    // the same length limit as the search.
    EXPECT_EQ(run("rm", {"-rf", path("top")}).code, 0);
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(result.err, "warning: folder \"" + normalised(first).toStdString() +
                              "\" cannot be listed: File name too long\n");
    EXPECT_EQ(result.out, "1 files checked, 1 changed, 1 replacements, 1 skipped\n");
}

// Descriptor 1 closed by the caller is not taken by a file, so the run's files are all written.
TEST_F(CommandLineTest, ClosedStandardStreamsAreNoFailure)
{
    write("a.txt", "foo");
    // The shell closes the three streams for the program alone and then prints the program's
    // status on its own output, which is still open. In a process without them, the next files
    // opened would be given the free numbers 0 to 2.
    const Outcome result =
        run("sh",
            {"-c", "\"$0\" replace --file a.txt --find foo --with x <&- >&- 2>&-; echo $?", QUORVEL_BINARY});
    EXPECT_EQ(result.out, "0\n");
    EXPECT_EQ(read("a.txt"), bom + "x\r\n");
}

TEST_F(CommandLineTest, MaskItemsWithSpacesAreWarnedAbout)
{
    write("a.text", "foo");
    // The mask is split at the comma and the space stays part of the second item, so a.text does
    // not match it. A doubtful mask is a warning but not a skip, hence exit status 0.
    const Outcome result =
        quorvel({"replace", "--folder", ".", "--mask", "*.txt, *.text", "--find", "foo", "--with", "x"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(
        result.err,
        "warning: mask item \" *.text\" contains a space and matches only extensions with that space\n");
    EXPECT_EQ(result.out, "0 files checked, 0 changed, 0 replacements\n");
}

TEST_F(CommandLineTest, AFailedWriteToStandardOutputFails)
{
    write("a.txt", "foo");
    // /dev/full can be opened, but writing to it fails for lack of space. The replacement itself
    // has no problem, so the exit status 1 comes from the output alone.
    const Outcome result = run(QUORVEL_BINARY, {"replace", "--file", "a.txt", "--find", "foo", "--with", "x"},
                               [](QProcess &process) { process.setStandardOutputFile("/dev/full"); });
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, "quorvel replace: cannot write to standard output\n");
}

// A signal that arrives while the run starts (pending when the program begins) ends it before the
// first file, with the shell's exit status for that signal.
TEST_F(CommandLineTest, InterruptsEndTheRunWithTheirStatus)
{
    write("a.txt", "foo");
    // The shell's convention is 128 plus the signal's number: 128 + 2 for SIGINT and 128 + 15 for
    // SIGTERM.
    for (const auto &[signal, code] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        const Outcome result =
            run(QUORVEL_BINARY, {"replace", "--file", "a.txt", "--find", "foo", "--with", "x"},
                [signal](QProcess &process) {
                    // This runs in the child between fork and exec. The blocked mask and the
                    // pending signal both survive exec, so the signal is already waiting when the
                    // program begins.
                    process.setChildProcessModifier([signal] {
                        sigset_t blocked;
                        sigemptyset(&blocked);
                        sigaddset(&blocked, signal);
                        // Must come before raise. An unblocked signal would end the child at once,
                        // before the program is loaded.
                        sigprocmask(SIG_BLOCK, &blocked, nullptr);
                        raise(signal);
                    });
                });
        EXPECT_EQ(result.code, code);
        EXPECT_EQ(result.err, "Interrupted after 0 files checked, 0 changed, 0 replacements\n");
        EXPECT_EQ(read("a.txt"), "foo");
    }
}

// For errors in the middle of a run. The three files are named one by one, which fixes their
// order, and a test makes b.txt fail: a.txt must then be finished, c.txt untouched, and no summary
// printed.
class StoppedRunTest : public CommandLineTest
{
protected:
    // a.txt, b.txt, c.txt in this order, each with an occurrence.
    void writeThree()
    {
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            write(name, "foo\r\n");
    }

    Outcome replaceThree(As as)
    {
        return quorvel({"replace", "--file", "a.txt", "--file", "b.txt", "--file", "c.txt", "--find", "foo",
                        "--with", "bar"},
                       as);
    }

    void expectStoppedAtB(const Outcome &result, const std::string &error)
    {
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, error + "\n");
        EXPECT_EQ(read("a.txt"), bom + "bar\r\n");
        EXPECT_EQ(read("c.txt"), "foo\r\n");
        // Hidden files are listed as well, since a temporary file may have a name with a leading
        // dot. With nothing left over there are exactly the three files.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "temporary file left";
    }
};

TEST_F(StoppedRunTest, ReadOnlyFileIsNotReplacedForAnyone)
{
    // Root could write the file in spite of its mode, so the second round shows that the program
    // itself honours the missing write permission when the tests run as root.
    for (const As as : {As::Unprivileged, As::Caller}) {
        writeThree();
        QFile::setPermissions(path("b.txt"),
                              QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        expectStoppedAtB(replaceThree(as), "Cannot create file \"<dir>/b.txt\". Permission denied.");
        EXPECT_EQ(read("b.txt"), "foo\r\n");
        // The next round writes the three files again, and its open would fail on a read-only file
        // for anyone but root.
        QFile::setPermissions(path("b.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// A user who may write another user's file through its group rewrites it in place: the owner stays.
TEST_F(CommandLineTest, AnotherUsersFileKeepsItsOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "making a file of another owner needs root";
    const QString file = write("theirs.txt", "foo");
    // Root stays the owner, while the group becomes the one that the unprivileged run uses. The
    // mode set next gives others nothing, so the group is the program's way in.
    ASSERT_EQ(chown(QFile::encodeName(file).constData(), 0, 65534), 0);
    QFile::setPermissions(file, QFileDevice::Permissions(0x6660));
    const Outcome result =
        quorvel({"replace", "--file", "theirs.txt", "--find", "foo", "--with", "x"}, As::Unprivileged);
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(read("theirs.txt"), bom + "x\r\n");
    // A new file put in the old one's place would belong to the user who ran the program. Owner 0
    // shows that the contents were written into the existing file.
    EXPECT_EQ(QFileInfo(file).ownerId(), 0u);
    EXPECT_EQ(QFileInfo(file).groupId(), 65534u);
}

TEST_F(StoppedRunTest, UnreadableFileIsReported)
{
    writeThree();
    QFile::setPermissions(path("b.txt"),
                          QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    // Needs the unprivileged user, since root can read a file without read permission. The message
    // speaks of opening, where the read-only case speaks of creating.
    expectStoppedAtB(replaceThree(As::Unprivileged), "Cannot open file \"<dir>/b.txt\". Permission denied.");
    QFile::setPermissions(path("b.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(read("b.txt"), "foo\r\n");
}

TEST_F(StoppedRunTest, FullDiskLeavesTheOldFileWhole)
{
    // In a private mount namespace: a 256 KiB tmpfs on <dir>/disk holding a 150 KiB file whose new
    // content cannot fit beside it, once alone and once with a second (hard) link, which is written
    // in place. The script prints the file's checksum before and after the run.
    const QString script = R"sh(
set -e
disk="$1/disk"; mkdir "$disk"; mount -t tmpfs -o size=256k tmpfs "$disk"
printf 'foo\r\n' > "$disk/a.txt"; cp "$disk/a.txt" "$disk/c.txt"
{ printf 'foo\r\n'; head -c 150000 /dev/zero | tr '\0' 'z'; printf '\r\n'; } > "$disk/b.txt"
[ -z "$3" ] || ln "$disk/b.txt" "$disk/$3"
sum_before=$(sha256sum < "$disk/b.txt")
set +e
"$2" replace --file "$disk/a.txt" --file "$disk/b.txt" --file "$disk/c.txt" --find foo --with bar
echo "exit $?"
[ "$(sha256sum < "$disk/b.txt")" = "$sum_before" ] && echo "b whole"
od -An -c "$disk/a.txt" | tr -s ' '
od -An -c "$disk/c.txt" | tr -s ' '
ls -A "$disk"
)sh";
    // Root can make a mount namespace directly. Another user needs -r as well, which makes a user
    // namespace where that user counts as root and may mount.
    const QStringList namespaceArgs = geteuid() == 0 ? QStringList{"-m"} : QStringList{"-r", "-m"};
    // Tries a namespace with a command that does nothing, because some systems and containers
    // forbid it. The test is then skipped and not failed.
    if (run("unshare", namespaceArgs + QStringList{"true"}).code != 0)
        GTEST_SKIP() << "no private mount namespace can be made here, so there is no small disk to fill";
    // An empty name makes no link, since the script tests its third parameter before calling ln.
    for (const QString &link : {QString(), QString("b-link.txt")}) {
        const Outcome result = run("unshare", namespaceArgs + QStringList{"sh", "-c", script, "sh",
                                                                          dir.path(), QUORVEL_BINARY, link});
        EXPECT_EQ(result.err,
                  "Stream write error\nFile: <dir>/disk/b.txt\nReason: No space left on device\n");
        // The lines tell, in order, the exit status, that b.txt has its old checksum, that a.txt
        // was already rewritten, that c.txt was not reached, and which files are there. A
        // temporary file left on the full disk would appear in that listing.
        EXPECT_EQ(result.out, "exit 1\nb whole\n"
                              " 357 273 277 b a r \\r \\n\n"
                              " f o o \\r \\n\n"
                              "a.txt\n" +
                                  (link.isEmpty() ? std::string() : "b-link.txt\n") + "b.txt\nc.txt\n");
        // The small disk disappears with its namespace and leaves an empty folder. It has to go,
        // because mkdir in the next round would fail on it and set -e would end the script.
        QDir(path("disk")).removeRecursively();
    }
}

TEST_F(CommandLineTest, DiffShowsTheDecodedTextAndWritesNothing)
{
    // Gives the text's UTF-16 units as bytes in the order asked for, without a mark: the é,
    // U+00E9, becomes E9 00 in little-endian order and 00 E9 in big-endian.
    const auto utf16 = [](QStringView text, bool bigEndian) {
        QByteArray bytes;
        for (QChar c : text) {
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
            bytes += bigEndian ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
        }
        return bytes;
    };
    // The diff is made from the decoded text with its line breaks taken alike, so each changed
    // encoding below has these same lines and differs in the form line alone.
    const std::string changed = "@@ -1,2 +1,2 @@\n-café foo\n+café bär\n €\n";
    // What changes of the file's form besides its text heads its diff.
    const struct
    {
        const char *encoding;
        QByteArray bytes;
        std::string hunks; // empty: the file does not change
        std::string form;
    } cases[] = {
        {"UTF-8", "caf\xC3\xA9 foo\n\xE2\x82\xAC\n", changed,
         "gains a UTF-8 byte-order mark; its LF line breaks become CR LF"},
        {"UTF-8 with mark", bom + "caf\xC3\xA9 foo\r\n\xE2\x82\xAC", changed,
         "a line break is added at its end"},
        {"UTF-16 LE", "\xFF\xFE" + utf16(u"café foo\r\n€\r\n", false), changed,
         "UTF-16 (little-endian) becomes UTF-8 with a byte-order mark"},
        {"UTF-16 BE", "\xFE\xFF" + utf16(u"café foo\n€", true), changed,
         "UTF-16 (big-endian) becomes UTF-8 with a byte-order mark; its LF line breaks become CR LF; a line "
         "break is added at its end"},
        {"Windows-1252", "caf\xE9 foo\r\x80\r", changed,
         "Windows-1252 becomes UTF-8 with a byte-order mark; its CR line breaks become CR LF"},
        {"unchanged", "caf\xC3\xA9\n", "", ""},
    };
    for (const auto &c : cases) {
        write("a.txt", c.bytes);
        // FOO finds foo because letter case is ignored, and the replacement has an ä, so what is
        // written has to be encoded again and cannot just be copied.
        const QStringList replace{"replace", "--file", "a.txt", "--find", "FOO", "--with", "bär"};
        const Outcome diff = quorvel(replace + QStringList{"--diff"});
        EXPECT_EQ(diff.code, 0) << c.encoding << diff.err;
        EXPECT_EQ(diff.err, "") << c.encoding;
        // The last row has no occurrence. It prints no form line either: a file without a match is
        // not rewritten, so it gains no mark and its LF stays.
        const bool changes = !c.hunks.empty();
        EXPECT_EQ(diff.out,
                  (changes ? "# <dir>/a.txt: " + c.form + "\n--- <dir>/a.txt\n+++ <dir>/a.txt\n" + c.hunks
                           : std::string()) +
                      "1 files checked, " + (changes ? "1 would change, 1" : "0 would change, 0") +
                      " replacements\n")
            << c.encoding;
        EXPECT_EQ(read("a.txt"), c.bytes) << c.encoding;
        // What the diff showed is what a run writes.
        EXPECT_EQ(quorvel(replace).code, 0);
        // One expected result serves all the changed rows, because each encoding ends as the same
        // UTF-8 text with mark, CR LF and a final line break.
        EXPECT_EQ(read("a.txt"), changes ? bom + "caf\xC3\xA9 b\xC3\xA4r\r\n\xE2\x82\xAC\r\n" : c.bytes)
            << c.encoding;
    }
}

// The plan a preview writes, as JSON (what quorvel apply reads).
QJsonObject planIn(const QByteArray &json)
{
    // Text that is not JSON fails the test with the parser's reason and the text itself. The
    // caller then gets an empty object, so the comparisons after it fail instead of crashing.
    QJsonParseError error;
    const QJsonDocument plan = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << '\n'
                                                     << json.toStdString();
    return plan.object();
}

// QJsonObject keeps its keys sorted, so equal objects give equal text whatever order they were
// built in, and a failure prints readable JSON.
std::string jsonText(const QJsonObject &json)
{
    return QJsonDocument(json).toJson().toStdString();
}

// A preview writes nothing and shows what a dry run shows; applying its plan then writes exactly
// what a plain run would have written.
TEST_F(CommandLineTest, ApplyingAPreviewWritesWhatAPlainRunWould)
{
    // The files vary what a plan must carry: LF breaks with two letter cases, Windows-1252 with a
    // CR, no occurrence at all, and a mark without a final line break. The ä of the replacement
    // exists in Windows-1252, so --keep-format can write b.txt too.
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"a.txt", "foo Foo\nfoo\n"},
        {"b.txt", "caf\xE9 FOO\r"},
        {"c.txt", "nothing"},
        {"d.txt", bom + "no final foo"},
    };
    for (const QStringList &options :
         {QStringList{}, QStringList{"--case-sensitive"}, QStringList{"--keep-format"}}) {
        const std::string label = options.join(' ').toStdString();
        for (const auto &[name, bytes] : files) {
            // Two equal copies: the plain run changes one folder directly, and the other is
            // changed through the preview and its plan.
            write("plain/" + name, bytes);
            write("planned/" + name, bytes);
        }
        const QStringList replace = QStringList{"replace", "--find", "foo", "--with", "bär"} + options;
        const Outcome plain = quorvel(replace + QStringList{"--folder", "plain"});
        const Outcome dryRun = quorvel(replace + QStringList{"--folder", "planned", "--dry-run"});
        const Outcome preview =
            quorvel(replace + QStringList{"--folder", "planned", "--preview", "plan.json"});
        EXPECT_EQ(preview.code, 0) << label << preview.err;
        EXPECT_EQ(preview.out, dryRun.out) << label;
        // Checked before the plan is applied, since a preview that already wrote the files would
        // otherwise end with the same bytes and go unnoticed.
        for (const auto &[name, bytes] : files)
            EXPECT_EQ(read("planned/" + name), bytes) << label << " " << name.toStdString();

        const Outcome apply = quorvel({"apply", "plan.json"});
        EXPECT_EQ(apply.code, 0) << label << apply.err;
        EXPECT_EQ(apply.err, "") << label;
        // The same files changed and replacements made; only the files checked differ.
        EXPECT_EQ(apply.out.substr(apply.out.find(',')), plain.out.substr(plain.out.find(','))) << label;
        for (const auto &[name, bytes] : files)
            EXPECT_EQ(read("planned/" + name), read("plain/" + name)) << label << " " << name.toStdString();
    }
}

// The plan says the texts, letter case and form, and for each file that would change its path, the
// SHA-256 of its bytes as previewed and its occurrences; what a reviewer leaves out of it stays.
TEST_F(CommandLineTest, WhatAReviewerLeavesOutOfThePlanStays)
{
    const QByteArray threeLines = "foo 1\nfoo 2\nfoo 3\n";
    const QString a = write("a.txt", threeLines), b = write("b.txt", "foo\n");
    write("c.txt", "bar\n");
    const Outcome preview =
        quorvel({"replace", "--file", "a.txt", "--file", "b.txt", "--file", "c.txt", "--find", "FOO",
                 "--with", "baz", "--keep-format", "--preview", "plan.json"});
    ASSERT_EQ(preview.code, 0) << preview.err;
    const auto sha256 = [](const QByteArray &bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    };
    // One entry of the plan's file list as expected. The path is absolute although the command
    // named the file relatively, and left_out starts empty for a reviewer to fill.
    const auto planned = [&](const QString &file, const QByteArray &bytes, int occurrences) {
        return QJsonObject{{"path", file},
                           {"sha256", sha256(bytes)},
                           {"occurrences", occurrences},
                           {"left_out", QJsonArray{}}};
    };
    QJsonObject plan = planIn(read("plan.json"));
    // The whole plan is compared, so a key added to the format fails here until the expectation
    // names it. c.txt has no occurrence and is absent, and max_filesize is -1 because no limit was
    // given.
    ASSERT_EQ(jsonText(plan),
              jsonText({{"quorvel_plan", 2},
                        {"selection", QJsonObject{{"exclude", QJsonArray{}},
                                                  {"exclude_dir", QJsonArray{}},
                                                  {"include_vcs", false},
                                                  {"gitignore", false},
                                                  {"max_filesize", -1}}},
                        {"find", "FOO"},
                        {"with", "baz"},
                        {"kind", "text"},
                        {"case_sensitive", false},
                        {"form", "keep-format"},
                        {"files", QJsonArray{planned(a, threeLines, 3), planned(b, "foo\n", 1)}}}));

    QJsonObject first = plan["files"].toArray().first().toObject();
    // Occurrences are numbered from 0, so 1 is the second one and foo 2 stays. The occurrences
    // count keeps its 3, as it describes the file and not the choice; two replacements remain.
    first["left_out"] = QJsonArray{1};
    plan["files"] = QJsonArray{first}; // and b.txt left out whole
    write("plan.json", QJsonDocument(plan).toJson());
    const Outcome apply = quorvel({"apply", "plan.json"});
    EXPECT_EQ(apply.code, 0) << apply.err;
    EXPECT_EQ(apply.out, "1 files checked, 1 changed, 2 replacements\n");
    EXPECT_EQ(read("a.txt"), "baz 1\nfoo 2\nbaz 3\n");
    EXPECT_EQ(read("b.txt"), "foo\n");
}

// A file edited or removed between the preview and applying it is named and left as it is; the
// others are written.
TEST_F(CommandLineTest, AFileChangedSinceItsPreviewIsNamedAndNotWritten)
{
    write("a.txt", "foo\n");
    write("b.txt", "foo\n");
    write("c.txt", "foo\n");
    ASSERT_EQ(
        quorvel({"replace", "--folder", ".", "--find", "foo", "--with", "bar", "--preview", "plan.json"})
            .code,
        0);
    // New contents give another SHA-256 than the plan holds. The file still contains foo, so a run
    // that merely searched again would have changed it.
    write("b.txt", "foo, edited\n");
    QFile::remove(path("c.txt"));
    const Outcome apply = quorvel({"apply", "plan.json"});
    EXPECT_EQ(apply.code, 3);
    // The folder was given as a dot, which stays in the paths of the plan and so in the warnings.
    // Both files count as skipped, which makes the exit status 3 although a.txt was written.
    EXPECT_EQ(apply.err,
              "warning: file \"<dir>/./b.txt\" changed since it was previewed, so it was not written\n"
              "warning: file \"<dir>/./c.txt\" was gone when its turn came\n");
    EXPECT_EQ(apply.out, "1 files checked, 1 changed, 1 replacements, 2 skipped\n");
    EXPECT_EQ(read("a.txt"), bom + "bar\r\n");
    EXPECT_EQ(read("b.txt"), "foo, edited\n");
}

// A name that is not UTF-8 goes through the plan byte for byte.
TEST_F(CommandLineTest, NamesThatAreNotUtf8GoThroughThePlan)
{
    const QString script = R"sh(
cd "$1" && printf foo > "$(printf 'caf\351.txt')"
"$2" replace --file "$(printf 'caf\351.txt')" --find foo --with bar --preview plan.json >/dev/null &&
  "$2" apply plan.json
od -An -c "$(printf 'caf\351.txt')" | tr -s ' '
rm "$(printf 'caf\351.txt')" # a name the temporary folder's clean-up cannot spell
)sh";
    const Outcome result = run("sh", {"-c", script, "sh", dir.path(), QUORVEL_BINARY});
    EXPECT_EQ(result.err, "");
    // The preview's own output is thrown away in the script, so this summary is that of apply. The
    // od line then shows that the plan led back to the same oddly named file.
    EXPECT_EQ(result.out, "1 files checked, 1 changed, 1 replacements\n"
                          " 357 273 277 b a r \\r \\n\n");
}

// A plan that cannot be read or is wrong anywhere is refused with what is wrong, before any file
// is written: each mistake lies in the plan's last file, after one that could be written.
TEST_F(CommandLineTest, AMalformedPlanIsRefusedAndWritesNothing)
{
    write("a.txt", "foo foo\n");
    write("b.txt", "foo foo\n");
    ASSERT_EQ(quorvel({"replace", "--file", "a.txt", "--file", "b.txt", "--find", "foo", "--with", "bar",
                       "--preview", "plan.json"})
                  .code,
              0);
    const QJsonObject plan = planIn(read("plan.json"));
    // Makes a faulty plan from the good one: edit may change the plan's own keys or its last file.
    // Qt's JSON values are copies, so the entry and then the array have to be put back, and a
    // change that edit made to files itself would be overwritten.
    const auto edited = [&](const std::function<void(QJsonObject & plan, QJsonObject & last)> &edit) {
        QJsonObject changed = plan;
        QJsonArray files = changed["files"].toArray();
        QJsonObject last = files.last().toObject();
        edit(changed, last);
        files.replace(files.size() - 1, last);
        changed["files"] = files;
        return QJsonDocument(changed).toJson();
    };
    // The rows go from the outside in: no file, no JSON, no plan, wrong keys of the plan, then
    // wrong keys of a file. Where a range matters, the row sits just beyond it: 63 digits and a
    // 64th that is not hexadecimal, 0 occurrences, and ordinal 2 where two occurrences are
    // numbered 0 and 1.
    const struct
    {
        QByteArray plan; // empty: there is none
        std::string problem;
    } cases[] = {
        {{}, "cannot open the plan \"bad.json\": No such file or directory"},
        {"{\"quorvel_plan\": 1,",
         "the plan \"bad.json\" is not usable: it is not JSON (unterminated object, at character 19)"},
        {"[]", "the plan \"bad.json\" is not usable: it has no \"quorvel_plan\" version, so it is no plan"},
        {edited([](QJsonObject &p, QJsonObject &) { p["quorvel_plan"] = 3; }),
         "the plan \"bad.json\" is not usable: it is of format version 3; this quorvel reads versions 1 to "
         "2"},
        {edited([](QJsonObject &p, QJsonObject &) { p["kind"] = "glob"; }),
         "the plan \"bad.json\" is not usable: \"kind\" is not one of \"text\" and \"regex\""},
        {edited([](QJsonObject &p, QJsonObject &) { p["kind"] = "regex", p["find"] = "fo(o"; }),
         "the plan \"bad.json\" is not usable: the pattern \"fo(o\" is not valid at character 5: missing "
         "closing parenthesis"},
        {edited([](QJsonObject &p, QJsonObject &) { p.remove("find"); }),
         "the plan \"bad.json\" is not usable: \"find\" is missing or not text"},
        {edited([](QJsonObject &p, QJsonObject &) { p["form"] = "utf16"; }),
         "the plan \"bad.json\" is not usable: \"form\" is not one of \"rewritten\", \"keep-format\" and "
         "\"keep-format=utf8-fallback\""},
        {edited([](QJsonObject &, QJsonObject &f) { f.remove("path"); }),
         "the plan \"bad.json\" is not usable: files[1]: \"path\" is missing or not text"},
        {edited([](QJsonObject &, QJsonObject &f) { f["path"] = "b.txt"; }),
         "the plan \"bad.json\" is not usable: files[1]: \"path\" is not absolute"},
        {edited([&](QJsonObject &, QJsonObject &f) { f["path"] = path("a.txt"); }),
         "the plan \"bad.json\" is not usable: files[1]: \"path\" is the path of files[0] too"},
        {edited([](QJsonObject &, QJsonObject &f) { f["sha256"] = f["sha256"].toString().chopped(1); }),
         "the plan \"bad.json\" is not usable: files[1]: \"sha256\" is not 64 hexadecimal digits"},
        {edited([](QJsonObject &, QJsonObject &f) { f["sha256"] = f["sha256"].toString().chopped(1) + "g"; }),
         "the plan \"bad.json\" is not usable: files[1]: \"sha256\" is not 64 hexadecimal digits"},
        {edited([](QJsonObject &, QJsonObject &f) { f["occurrences"] = 0; }),
         "the plan \"bad.json\" is not usable: files[1]: \"occurrences\" is not a whole number above 0"},
        {edited([](QJsonObject &, QJsonObject &f) { f["left_out"] = QJsonArray{-1}; }),
         "the plan \"bad.json\" is not usable: files[1]: \"left_out\" holds something other than an ordinal "
         "(a whole number from 0)"},
        {edited([](QJsonObject &, QJsonObject &f) { f["left_out"] = QJsonArray{0.5}; }),
         "the plan \"bad.json\" is not usable: files[1]: \"left_out\" holds something other than an ordinal "
         "(a whole number from 0)"},
        {edited([](QJsonObject &, QJsonObject &f) {
             f["left_out"] = QJsonArray{1, 0};
         }),
         "the plan \"bad.json\" is not usable: files[1]: \"left_out\" is not in ascending order"},
        {edited([](QJsonObject &, QJsonObject &f) {
             f["left_out"] = QJsonArray{0, 0};
         }),
         "the plan \"bad.json\" is not usable: files[1]: \"left_out\" is not in ascending order"},
        {edited([](QJsonObject &, QJsonObject &f) { f["left_out"] = QJsonArray{2}; }),
         "the plan \"bad.json\" is not usable: files[1]: \"left_out\" holds 2, but the occurrences are "
         "numbered 0 to 1"},
    };
    for (const auto &c : cases) {
        // The first row needs the file to be missing, and the others write theirs anew.
        QFile::remove(path("bad.json"));
        if (!c.plan.isEmpty())
            write("bad.json", c.plan);
        const Outcome result = quorvel({"apply", "bad.json"});
        // A faulty plan counts as a refused request, like a wrong option, so the status is 2 and
        // the pointer to the help follows the reason.
        EXPECT_EQ(result.code, 2) << c.problem;
        EXPECT_EQ(result.err,
                  "quorvel apply: " + c.problem + "\nTry 'quorvel apply --help' for more information.\n");
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(read("a.txt"), "foo foo\n") << c.problem;
    }
}

// With "-" the plan is all that goes to standard output, and what a dry run shows goes to standard
// error; the plan can go straight on to quorvel apply. It is never written over a file the preview
// checks, and a failed write leaves no plan.
TEST_F(CommandLineTest, WhereThePlanGoes)
{
    write("a.txt", "foo\n");
    const QStringList replace{"replace", "--file", "a.txt", "--find", "foo", "--with", "bar"};
    const Outcome listed = quorvel(replace + QStringList{"--preview", "-"});
    EXPECT_EQ(listed.code, 0);
    EXPECT_EQ(listed.err, "<dir>/a.txt\n1 files checked, 1 would change, 1 replacements\n");
    const Outcome diffed = quorvel(replace + QStringList{"--preview", "-", "--diff"});
    EXPECT_EQ(diffed.code, 0);
    EXPECT_EQ(diffed.err, "# <dir>/a.txt: gains a UTF-8 byte-order mark; its LF line breaks become CR LF\n"
                          "--- <dir>/a.txt\n+++ <dir>/a.txt\n@@ -1 +1 @@\n-foo\n+bar\n"
                          "1 files checked, 1 would change, 1 replacements\n");
    // Asking for a diff changes what people read on standard error, while the plan itself stays
    // the same.
    EXPECT_EQ(diffed.out, listed.out);
    EXPECT_EQ(planIn(QByteArray::fromStdString(listed.out))["files"].toArray().size(), 1);
    EXPECT_EQ(read("a.txt"), "foo\n");

    // The helper has put its fixed word in place of the folder's path. The real path must go back
    // in, because a plan with paths that are not absolute is refused.
    write("plan.json", QString::fromStdString(listed.out).replace("<dir>", dir.path()).toUtf8());
    const Outcome apply = run(QUORVEL_BINARY, {"apply", "-"},
                              [&](QProcess &process) { process.setStandardInputFile(path("plan.json")); });
    EXPECT_EQ(apply.code, 0) << apply.err;
    EXPECT_EQ(read("a.txt"), bom + "bar\r\n");

    // The apply above changed the file, so it needs an occurrence again for the previews below.
    write("a.txt", "foo\n");
    // A symbolic link under another name. Comparing names would miss that the plan would be
    // written into a.txt, so this needs a check of the file behind the name.
    ASSERT_TRUE(QFile::link(path("a.txt"), path("link.json")));
    for (const QString target : {"a.txt", "link.json"}) {
        const Outcome over = quorvel(replace + QStringList{"--preview", target});
        EXPECT_EQ(over.code, 2);
        EXPECT_EQ(over.err.substr(0, over.err.find('\n')),
                  "quorvel replace: --preview \"" + target.toStdString() + "\" is one of the files to check");
        EXPECT_EQ(read("a.txt"), "foo\n");
    }
    const Outcome unwritable = quorvel(replace + QStringList{"--preview", "absent/plan.json"});
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_EQ(unwritable.err,
              "quorvel replace: cannot write the plan \"absent/plan.json\": No such file or directory\n");
    // The missing folder is not made for the plan's sake, and the failure is an error with 1 and
    // not a wrong use of the options.
    EXPECT_FALSE(QFileInfo::exists(path("absent")));
}

TEST_F(StoppedRunTest, DiffStopsWhereTheRunWould)
{
    writeThree();
    QFile::setPermissions(path("b.txt"),
                          QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    const Outcome result = quorvel({"replace", "--file", "a.txt", "--file", "b.txt", "--file", "c.txt",
                                    "--find", "foo", "--with", "bar", "--diff"},
                                   As::Unprivileged);
    EXPECT_EQ(result.code, 1);
    // The diff of a.txt is out before b.txt fails, and neither c.txt nor a summary follows. The
    // form line names the mark alone, because these files have CR LF already.
    EXPECT_EQ(result.out, "# <dir>/a.txt: gains a UTF-8 byte-order mark\n--- <dir>/a.txt\n+++ "
                          "<dir>/a.txt\n@@ -1 +1 @@\n-foo\n+bar\n");
    EXPECT_EQ(result.err, "Cannot open file \"<dir>/b.txt\". Permission denied.\n");
    EXPECT_EQ(read("a.txt"), "foo\r\n");
}

// A run is listed by history and taken back by undo; a file changed since is named and left alone
// unless --force; a run undone, a run unknown and no run at all are told apart by their exits.
// --word and --preserve-case replace directly and through a preview's plan alike, which carries them
// only when on (so that a plan from before them reads as both off), and history names them.
TEST_F(CommandLineTest, WholeWordsAndKeptLetterCase)
{
    // The four words test both options at once: the first three keep their letter case in the
    // replacement, and colours stays because colour is not a whole word in it.
    const QByteArray text = "colour Colour COLOUR colours\n";
    const QByteArray written = bom + "color Color COLOR colours\r\n";
    const QStringList search = {"--find", "colour", "--with", "color", "--word", "--preserve-case"};
    write("a.txt", text);
    ASSERT_EQ(quorvel(QStringList{"replace", "--file", path("a.txt")} + search).code, 0);
    EXPECT_EQ(read("a.txt"), written);
    EXPECT_NE(quorvel({"history"}).out.find("\"colour\" -> \"color\"  --word  --preserve-case\n"),
              std::string::npos);

    write("b.txt", text);
    ASSERT_EQ(
        quorvel(QStringList{"replace", "--file", path("b.txt"), "--preview", path("plan.json")} + search)
            .code,
        0);
    EXPECT_TRUE(read("plan.json").contains("\"whole_words\": true"));
    EXPECT_TRUE(read("plan.json").contains("\"keep_case\": true"));
    ASSERT_EQ(quorvel({"apply", path("plan.json")}).code, 0);
    EXPECT_EQ(read("b.txt"), written);

    write("c.txt", text);
    ASSERT_EQ(quorvel({"replace", "--file", path("c.txt"), "--find", "colour", "--with", "color", "--preview",
                       path("plain.json")})
                  .code,
              0);
    // With both options off the plan has no key for them. Applying it then also changes colours to
    // colors and writes each replacement in lower case, as the last line shows.
    EXPECT_FALSE(read("plain.json").contains("whole_words"));
    ASSERT_EQ(quorvel({"apply", path("plain.json")}).code, 0);
    EXPECT_EQ(read("c.txt"), bom + "color color color colors\r\n");
}

// A recursive run leaves out version-control folders, excluded folders and files, files git
// ignores and files over the size limit, says how many it left out on purpose, and its plan keeps
// where it looked.
TEST_F(CommandLineTest, WhereARecursiveRunLooks)
{
    for (const char *file : {"t/.git/a.txt", "t/node_modules/a.txt", "t/build-x/a.txt", "t/src/a.txt",
                             "t/src/a.min.txt", "t/a.txt", "t/debug.txt"})
        write(file, "foo");
    // 3 + 1021 = 1024 bytes, one more than the limit of 1023 given below, so this file is left out
    // for its size.
    write("t/big.txt", "foo" + QByteArray(1021, ' '));
    write("t/.gitignore", "debug.txt\n");
    // The trailing slash makes build-* a glob for folders, so the plan lists it under exclude_dir,
    // while *.min.txt from the same option stays under exclude. The comma separates the two.
    const QStringList where = {"replace",        "--folder",     path("t"),   "--recursive",
                               "--find",         "foo",          "--with",    "bar",
                               "--exclude-dir",  "node_modules", "--exclude", "build-*/,*.min.txt",
                               "--max-filesize", "1023"};
    const Outcome preview = quorvel(where + QStringList{"--preview", path("plan.json")});
    EXPECT_EQ(preview.code, 0) << preview.err;
    // debug.txt is still listed, as .gitignore counts with --gitignore alone. What the globs and
    // the version-control rule leave out is not mentioned, but files over the size limit are
    // counted.
    EXPECT_EQ(preview.out,
              "<dir>/t/a.txt\n<dir>/t/debug.txt\n<dir>/t/src/a.txt\n"
              "3 files checked, 3 would change, 3 replacements, 1 larger than 1,023 bytes left out\n");
    EXPECT_EQ(jsonText(planIn(read("plan.json")).value("selection").toObject()),
              jsonText({{"exclude", QJsonArray{"*.min.txt"}},
                        {"exclude_dir", QJsonArray{"build-*", "node_modules"}},
                        {"include_vcs", false},
                        {"gitignore", false},
                        {"max_filesize", 1023}}));

    // Makes the folder a repository, so that git can be asked which files in it are ignored.
    // Before this, t/.git was a mere folder of that name.
    ASSERT_EQ(RunSpawned({"git", "init", "-q", path("t")}), 0);
    const Outcome ignoring = quorvel(where + QStringList{"--gitignore"});
    EXPECT_EQ(ignoring.code, 0) << ignoring.err;
    EXPECT_EQ(ignoring.out, "2 files checked, 2 changed, 2 replacements, 1 larger than 1,023 bytes left out, "
                            "1 that git ignores left out\n");
    // Each of these was left out for another reason: version control, a folder given by name, a
    // folder glob, a file glob and git's ignore list.
    for (const char *kept :
         {"t/.git/a.txt", "t/node_modules/a.txt", "t/build-x/a.txt", "t/src/a.min.txt", "t/debug.txt"})
        EXPECT_EQ(read(kept), "foo") << kept;
    EXPECT_EQ(read("t/src/a.txt"), bom + "bar\r\n");

    // Without git, --gitignore is refused.
    const Outcome noGit = run(QUORVEL_BINARY, where + QStringList{"--gitignore"}, [](QProcess &process) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A PATH that leads nowhere makes git impossible to find, as on a machine that does not
        // have it.
        environment.insert("PATH", "/nowhere");
        process.setProcessEnvironment(environment);
    });
    EXPECT_EQ(noGit.code, 2);
    EXPECT_EQ(noGit.err.substr(0, noGit.err.find('\n')),
              "quorvel replace: --gitignore asks git which files it ignores, and git is not installed");
}

// quorvel search prints where the text occurs in each file's decoded lines, whatever the file's
// form and line breaks, and writes nothing.
TEST_F(CommandLineTest, SearchPrintsEachMatchingLineInEveryForm)
{
    // Each row gives a file and the lines that a search prints for it, as name, line, column and
    // text. Columns count characters of the decoded text: in marked.txt the mark does not count
    // and the emoji counts as one, so colour is at 2. The long line keeps 80 characters before the
    // match and 240 in all, 80 + 6 + 154, with an ellipsis on each cut side.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QByteArray lines; // what search prints for the file, after the folder
    } files[] = {
        // In name order, as they are searched.
        {"cp1252.txt", "\xE9t\xE9 colour", "cp1252.txt:1:5:\xC3\xA9t\xC3\xA9 colour\n"},
        {"cr.txt", "x\ry\rcolour", "cr.txt:3:1:colour\n"},
        {"crlf.txt", "x\r\n\r\ncaf\xC3\xA9 colour", "crlf.txt:3:6:caf\xC3\xA9 colour\n"},
        {"lf.txt", "one colour\ntwo\ncolour COLOUR\n", "lf.txt:1:5:one colour\nlf.txt:3:1:colour COLOUR\n"},
        // A long line is cut around its match.
        {"long.txt", QByteArray(300, 'a') + "colour" + QByteArray(300, 'b'),
         "long.txt:1:301:\xE2\x80\xA6" + QByteArray(80, 'a') + "colour" + QByteArray(154, 'b') +
             "\xE2\x80\xA6\n"},
        {"marked.txt",
         "\xEF\xBB\xBF\xF0\x9F\x98\x80"
         "colour\n",
         "marked.txt:1:2:\xF0\x9F\x98\x80"
         "colour\n"},
        {"none.txt", "nothing here\n", ""},
        {"utf16.txt", QByteArray("\xFF\xFEx\0\n\0\xE9\0c\0o\0l\0o\0u\0r\0", 20),
         "utf16.txt:2:2:\xC3\xA9"
         "colour\n"},
    };
    QByteArray expected;
    for (const auto &file : files) {
        write(QString("s/") + file.name, file.bytes);
        // A list ending in a line break gives an empty last piece when split, and none.txt gives
        // nothing else, so empty pieces are dropped.
        for (const QByteArray &line : file.lines.split('\n'))
            if (!line.isEmpty())
                expected += "<dir>/s/" + line + '\n';
    }

    const QStringList search = {"search", "--folder", path("s"), "--find", "colour"};
    const Outcome lines = quorvel(search);
    EXPECT_EQ(lines.code, 0) << lines.err;
    EXPECT_EQ(lines.out, expected.toStdString());
    EXPECT_EQ(lines.err, "");

    const Outcome counted = quorvel(search + QStringList{"--count"});
    // The count is of occurrences and not of lines: lf.txt has three on two lines. Files without
    // one are not listed.
    EXPECT_NE(counted.out.find("<dir>/s/lf.txt:3\n"), std::string::npos) << counted.out;
    EXPECT_EQ(counted.out.find("none.txt"), std::string::npos);
    const Outcome paths = quorvel(search + QStringList{"-l", "--print0"});
    // Seven of the eight files have an occurrence. Each path ends with a NUL, so counting the NULs
    // counts the paths.
    EXPECT_EQ(std::count(paths.out.begin(), paths.out.end(), '\0'), 7);
    EXPECT_EQ(paths.out.substr(0, paths.out.find('\0')), "<dir>/s/cp1252.txt");

    // Each occurrence a JSON line; a match across lines is told whole, at the line where it starts.
    const Outcome json = quorvel({"search", "--file", path("s/utf16.txt"), "--file", path("s/crlf.txt"),
                                  "--regex", "--find", "x\\R\\w|colour", "--json"});
    ASSERT_EQ(json.code, 0) << json.err;
    QList<QJsonObject> objects;
    for (const QByteArray &line : QByteArray::fromStdString(json.out).split('\n'))
        if (!line.isEmpty())
            objects.append(QJsonDocument::fromJson(line).object());
    ASSERT_EQ(objects.size(), 3) << json.out;
    // offset counts bytes in the file as stored. The UTF-16 mark takes 2, so x is at 2, and after
    // three units of 2 bytes colour is at 8. The CR LF file stays in UTF-8, where é takes 2 bytes
    // and colour begins at 11.
    EXPECT_EQ(jsonText(objects[0]), jsonText({{"path", "<dir>/s/utf16.txt"},
                                              {"line", 1},
                                              {"column", 1},
                                              {"offset", 2},
                                              {"text", "x"},
                                              {"match", "x\n\u00E9"},
                                              {"encoding", "utf-16le"}}));
    EXPECT_EQ(objects[1].value("offset").toInteger(), 8);
    // The first branch of the pattern fails in crlf.txt, because a second line break and not a
    // letter follows the one after x. So this file has the single match colour.
    EXPECT_EQ(objects[2].value("match").toString(), "colour");
    EXPECT_EQ(objects[2].value("offset").toInteger(), 11);

    // A line break found alone belongs to the line it ends; CR LF is one break.
    const Outcome breaks =
        quorvel({"search", "--file", path("s/crlf.txt"), "--regex", "--find", "\\n", "--json"});
    // The LF characters lie at bytes 2 and 4. CR LF counts as one break for the column, so the
    // first match is at column 2, right after x, and the second at column 1 of the empty second
    // line.
    EXPECT_NE(breaks.out.find(R"("column":2,"encoding":"utf-8","line":1,"match":"\n","offset":2,)"),
              std::string::npos)
        << breaks.out;
    EXPECT_NE(breaks.out.find(R"("column":1,"encoding":"utf-8","line":2,"match":"\n","offset":4,)"),
              std::string::npos)
        << breaks.out;

    // Nothing found is 1; a path that cannot be searched is 2, found or not.
    EXPECT_EQ(quorvel({"search", "--folder", path("s"), "--find", "absent"}).code, 1);
    const Outcome missing = quorvel(search + QStringList{"--file", path("gone.txt")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "warning: file \"<dir>/gone.txt\" does not exist\n");
    // A binary file with a match is counted, no error.
    write("bin/x.txt", QByteArray("colour\0\xFF", 8));
    const Outcome binary = quorvel({"search", "--folder", path("bin"), "--find", "colour"});
    // The file with the NUL contains the word, yet no line is printed for it and the status is the
    // one for nothing found.
    EXPECT_EQ(binary.code, 1);
    EXPECT_EQ(binary.out, "");
    EXPECT_EQ(binary.err, "binary files with an occurrence skipped: 1\n");
    // Read again after all the searches, in each form, to show that none of them rewrote a file.
    for (const auto &file : files)
        EXPECT_EQ(read(QString("s/") + file.name), file.bytes) << file.name;
}

// A search takes no lock, so a replacing run that holds one on a file is never waited for: the
// search reads the file all the same.
TEST_F(CommandLineTest, SearchTakesNoLock)
{
    const QString file = write("held.txt", "colour\n");
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // The lock is held until the close after the search. A search that asked for a lock of its own
    // would have to wait for it or report the file as held.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const Outcome held = quorvel({"search", "--file", file, "--find", "colour"});
    ::close(fd);
    EXPECT_EQ(held.code, 0) << held.err;
    EXPECT_EQ(held.out, "<dir>/held.txt:1:1:colour\n");
}

// --regex puts groups back, directly and through a preview's plan, whose left_out numbers the
// pattern's occurrences; history names it. A plan of version 1 searched for a literal text.
TEST_F(CommandLineTest, APatternReplacesDirectlyAndThroughAPlan)
{
    // The groups change places: in me@home the first is me and the second home, and the
    // replacement puts a plain dot between them.
    const QStringList search = {"--find", "(\\w+)@(\\w+)", "--with", "$2.$1", "--regex", "--keep-format"};
    write("a.txt", "me@home you@work\n");
    const Outcome direct = quorvel(QStringList{"replace", "--file", path("a.txt")} + search);
    EXPECT_EQ(direct.code, 0) << direct.err;
    EXPECT_EQ(read("a.txt"), "home.me work.you\n");
    EXPECT_NE(quorvel({"history"}).out.find("\"(\\w+)@(\\w+)\" -> \"$2.$1\"  --regex\n"), std::string::npos);

    write("b.txt", "me@home you@work\n");
    ASSERT_EQ(
        quorvel(QStringList{"replace", "--file", path("b.txt"), "--preview", path("plan.json")} + search)
            .code,
        0);
    QJsonObject plan = planIn(read("plan.json"));
    EXPECT_EQ(plan["kind"], "regex");
    QJsonObject file = plan["files"].toArray().first().toObject();
    EXPECT_EQ(file["occurrences"], 2);
    // Leaves out the pattern's first match, so me@home stays and you@work becomes work.you. The
    // numbers count matches of the whole pattern and not its groups.
    file["left_out"] = QJsonArray{0};
    plan["files"] = QJsonArray{file};
    write("plan.json", QJsonDocument(plan).toJson());
    const Outcome apply = quorvel({"apply", path("plan.json")});
    EXPECT_EQ(apply.code, 0) << apply.err;
    EXPECT_EQ(read("b.txt"), "me@home work.you\n");

    write("c.txt", "a.c abc\n");
    // Built by hand in the older format, which has no kind and no selection. Read as a pattern,
    // a.c would also match abc and give two occurrences; as literal text it matches once, which
    // agrees with the plan.
    plan = QJsonObject{
        {"quorvel_plan", 1},
        {"find", "a.c"},
        {"with", "X"},
        {"case_sensitive", true},
        {"form", "keep-format"},
        {"files",
         QJsonArray{QJsonObject{
             {"path", path("c.txt")},
             {"sha256",
              QString::fromLatin1(QCryptographicHash::hash("a.c abc\n", QCryptographicHash::Sha256).toHex())},
             {"occurrences", 1},
             {"left_out", QJsonArray{}}}}}};
    write("v1.json", QJsonDocument(plan).toJson());
    const Outcome literal = quorvel({"apply", path("v1.json")});
    EXPECT_EQ(literal.code, 0) << literal.err;
    EXPECT_EQ(read("c.txt"), "X abc\n");
}

// A pattern that does not compile, or a replacement that names a group the pattern lacks, is refused
// before any file is read; a pattern that runs away stops the run at its file, after writing the
// files before it.
TEST_F(CommandLineTest, AnUnusableOrRunawayPatternIsAnErrorThatLosesNothing)
{
    write("a.txt", "aaa\n");
    // A long row of a that ends in b cannot match (a+)+$, and the ways to divide the row between
    // the two plus signs grow so fast that the engine reaches its match limit. The short a.txt
    // matches at once.
    write("b.txt", QByteArray(5000, 'a') + "b\n");
    write("c.txt", "aaa\n");
    const QStringList files = {"replace", "--file",      path("a.txt"), "--file",       path("b.txt"),
                               "--file",  path("c.txt"), "--regex",     "--keep-format"};
    const struct
    {
        QStringList search;
        int code;
        std::string error;
    } cases[] = {
        {{"--find", "a(b", "--with", "x"},
         2,
         "quorvel replace: the pattern \"a(b\" is not valid at character 4: missing closing parenthesis\n"
         "Try 'quorvel replace --help' for more information.\n"},
        {{"--find", "(a)", "--with", "$2"},
         2,
         "quorvel replace: the replacement refers to group 2, which the pattern does not have\n"
         "Try 'quorvel replace --help' for more information.\n"},
        {{"--find", "(?<x>a)", "--with", "${y}"},
         2,
         "quorvel replace: the replacement refers to group \"y\", which the pattern does not have\n"
         "Try 'quorvel replace --help' for more information.\n"},
    };
    for (const auto &c : cases) {
        // The same three files are named here. a.txt is the first in line, so its unchanged bytes
        // show that the refusal came before the writing began.
        const Outcome refused = quorvel(files + c.search);
        EXPECT_EQ(refused.code, c.code);
        EXPECT_EQ(refused.err, c.error);
        EXPECT_EQ(read("a.txt"), "aaa\n");
    }
    const Outcome runaway = quorvel(files + QStringList{"--find", "(a+)+$", "--with", "x"});
    EXPECT_EQ(runaway.code, 1);
    EXPECT_EQ(runaway.err, "Cannot search file \"<dir>/b.txt\". The pattern \"(a+)+$\" ran away on it (match "
                           "limit exceeded).\n");
    // Files before the runaway keep what was written, the file itself is whole, and c.txt, which
    // would match, is not reached.
    EXPECT_EQ(read("a.txt"), "x\n");
    EXPECT_EQ(read("b.txt"), QByteArray(5000, 'a') + "b\n");
    EXPECT_EQ(read("c.txt"), "aaa\n");
}

// An undo that cannot restore a file names it, says how many are still to restore, and leaves the
// run open for a later undo.
TEST_F(CommandLineTest, AnUnfinishedUndoSaysSoAndIsTakenAgain)
{
    write("a.txt", "foo\n");
    write("b.txt", "foo\n");
    ASSERT_EQ(quorvel({"replace", "--file", path("a.txt"), "--file", path("b.txt"), "--find", "foo", "--with",
                       "bar"})
                  .code,
              0);
    const QDir journal(state.path() + "/quorvel");
    // One run has been journaled so far, so the first folder in the journal is that run. Its name
    // ends in the four characters that the program prints as the run's id.
    const QString run = journal.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    const std::string id = run.right(4).toStdString();
    const QString original = journal.filePath(run + "/0000001.orig");
    // Moving the stored original of the second file away makes it impossible to restore b.txt
    // while a.txt can still be restored.
    ASSERT_TRUE(QFile::rename(original, original + ".aside"));

    Outcome undo = quorvel({"undo"});
    EXPECT_EQ(undo.code, 1);
    EXPECT_EQ(undo.err, "Cannot restore file \"<dir>/b.txt\". Its copy in the undo journal is damaged.\n");
    EXPECT_EQ(undo.out,
              "run " + id + " not undone: 1 files restored, 0 as before already, 1 still to restore\n");
    EXPECT_EQ(read("a.txt"), "foo\n");
    EXPECT_NE(quorvel({"history"}).out.find("  1 files still to restore\n"), std::string::npos);

    ASSERT_TRUE(QFile::rename(original + ".aside", original));
    undo = quorvel({"undo"});
    EXPECT_EQ(undo.code, 0);
    // The second undo finds a.txt as it was before the run and counts it so. b.txt is the one file
    // it restores, and the run is now closed.
    EXPECT_EQ(undo.out, "run " + id + " undone: 1 files restored, 1 as before already\n");
    EXPECT_EQ(read("b.txt"), "foo\n");
}

// Where no undo journal can be kept, a run that would keep one does not begin: it names the folder
// and the ways on, and reads no file; --no-journal runs.
TEST_F(CommandLineTest, NoRunWithoutAJournalUnlessAsked)
{
    write("a.txt", "foo\n");
    // A plain file stands where the journal's folder should be, which stops root as well; taking
    // away permissions would not.
    QFile blocker(state.path() + "/quorvel");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // the journal's folder cannot be made
    const QStringList arguments = {"replace", "--folder", dir.path(), "--find", "foo", "--with", "bar"};
    const Outcome refused = quorvel(arguments);
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "quorvel replace: the undo journal cannot be kept in \"" +
                  (state.path() + "/quorvel").toStdString() +
                  "\": Not a directory. Set XDG_STATE_HOME to a folder you can write to, or give "
                  "--no-journal to run without undo.\n");
    EXPECT_EQ(read("a.txt"), "foo\n");
    // A dry run writes nothing, so there is nothing to undo and it works without the journal.
    EXPECT_EQ(quorvel(arguments + QStringList{"--dry-run"}).code, 0);
    EXPECT_EQ(quorvel(arguments + QStringList{"--no-journal"}).code, 0);
    EXPECT_EQ(read("a.txt"), bom + "bar\r\n");
}

TEST_F(CommandLineTest, UndoAndHistory)
{
    write("a.txt", "foo\n");
    write("b.txt", "foo foo\n");
    ASSERT_EQ(quorvel({"replace", "--folder", dir.path(), "--find", "foo", "--with", "bar"}).code, 0);
    // This second run changes the same files but keeps no journal, so the history below must still
    // show one run.
    ASSERT_EQ(
        quorvel({"replace", "--folder", dir.path(), "--find", "bar", "--with", "baz", "--no-journal"}).code,
        0);
    const Outcome history = quorvel({"history"});
    EXPECT_EQ(history.code, 0);
    std::smatch match;
    const std::regex line(
        R"(([0-9a-f]{4})  \d{4}-\d\d-\d\d \d\d:\d\d:\d\d  2 files  3 occurrences  "foo" -> "bar"\n)");
    // regex_match has to cover the whole output, so this also proves that there is a single line.
    // The four digits it captures are the id used from here on.
    ASSERT_TRUE(std::regex_match(history.out, match, line)) << history.out;
    const std::string id = match[1];

    // The run without a journal has turned bar into baz. Putting back the journaled run's exact
    // bytes, mark and CR LF included, makes the file count as unchanged since.
    write("a.txt", bom + "bar\r\n"); // as the journaled run wrote it
    write("b.txt", "mine\n");
    Outcome undo = quorvel({"undo"});
    EXPECT_EQ(undo.code, 3);
    EXPECT_EQ(undo.err,
              "warning: file \"<dir>/b.txt\" changed since the run; left as it is (--force restores it)\n");
    EXPECT_EQ(undo.out,
              "run " + id + " partly undone: 1 files restored, 0 as before already, 1 left as they are\n");
    EXPECT_EQ(read("a.txt"), "foo\n");
    EXPECT_EQ(read("b.txt"), "mine\n");
    // The line is the one from before, less its final line break, with the state of the undo
    // added; id, time and counts do not change.
    EXPECT_EQ(quorvel({"history"}).out,
              history.out.substr(0, history.out.size() - 1) + "  partly undone (1 left)\n");

    undo = quorvel({"undo", QString::fromStdString(id), "--force"});
    EXPECT_EQ(undo.code, 0);
    EXPECT_EQ(undo.err, "file \"<dir>/b.txt\" changed since the run; restored anyway\n");
    // a.txt went back in the first undo and is found as before, so --force has just b.txt to
    // restore.
    EXPECT_EQ(undo.out, "run " + id + " undone: 1 files restored, 1 as before already\n");
    EXPECT_EQ(read("b.txt"), "foo foo\n");
    EXPECT_EQ(quorvel({"history"}).out, history.out.substr(0, history.out.size() - 1) + "  undone\n");

    // Two kinds of refusal: where the request is sound but there is nothing left to undo, the
    // status is 1 and no help is offered. An unknown run, a stray word or a wait that is no number
    // is a wrong use, with 2 and the pointer to the help.
    const struct
    {
        QStringList arguments;
        int code;
        std::string err;
    } refused[] = {
        {{"undo", QString::fromStdString(id)}, 1, "quorvel undo: run " + id + " was undone already\n"},
        {{"undo"}, 1, "quorvel undo: no run to undo\n"},
        {{"undo", "zzzz"},
         2,
         "quorvel undo: no run 'zzzz' in the journal (see quorvel history)\n"
         "Try 'quorvel undo --help' for more information.\n"},
        {{"undo", "a", "b"},
         2,
         "quorvel undo: unexpected argument 'b'\nTry 'quorvel undo --help' for more information.\n"},
        {{"undo", "--wait", "soon"},
         2,
         "quorvel undo: --wait takes a number of seconds (0 to 86400)\n"
         "Try 'quorvel undo --help' for more information.\n"},
    };
    for (const auto &c : refused) {
        const Outcome result = quorvel(c.arguments);
        EXPECT_EQ(result.code, c.code) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
