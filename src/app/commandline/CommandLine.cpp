/*
 * Answers the program's command line without a window. RunCommandLine picks the command by its
 * first word and passes on the arguments without that word. For replace, apply and search a parse
 * function returns either a checked command or the exit code to end with, so no run starts from
 * wrong arguments. Replace and search then gather their files into a ReplaceJob, while apply takes
 * them from its plan; replace and apply share execute, which runs, reports and writes a preview's
 * plan. Streams, clock and interrupt signal all come in through CommandLineIo, which is handed
 * down to each step.
 */
#include "app/commandline/CommandLine.h"

#include "app/commandline/CommandLineText.h"
#include "app/commandline/JournalCommands.h"
#include "app/commandline/PlanFile.h"
#include "app/commandline/UnifiedDiff.h"
#include "app/commandline/Version.h"
#include "app/commandline/WaitOption.h"
#include "job/FrontEnd.h"
#include "job/JournalSettings.h"
#include "job/ProgressThrottle.h"
#include "job/ReplaceJob.h"
#include "job/SearchRun.h"
#include "job/TextSearch.h"
#include "platform/system/FileSystem.h"
#include "platform/system/GitFiles.h"
#include "platform/system/Paths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <optional>
#include <variant>

namespace {

QString usageLine()
{
    return CommandLineText::tr("Usage: quorvel replace [options]");
}

QString applyUsageLine()
{
    return CommandLineText::tr("Usage: quorvel apply [options] PLAN");
}

// Shown at the end of the help for replace and apply. The numbers have to agree with what
// usageError, print and execute return; 130 and 143 are 128 plus the signal's number, 2 for SIGINT
// and 15 for SIGTERM.
QString exitStatuses()
{
    return CommandLineText::tr(
        "\nExit status:\n"
        "  0    every listed path was searched and every change written\n"
        "  1    stopped by an error, which is shown (the files before it are written)\n"
        "  2    the arguments are wrong, or the plan to apply\n"
        "  3    finished, but some paths were skipped (missing, unreadable, not listable, too deep,\n"
        "       held by another program, reached through another user's link, binary, changed\n"
        "       since they were previewed); each is named on standard error\n"
        "  130  stopped by Ctrl+C (SIGINT); 143 by SIGTERM\n");
}

QString fileSystemLimits()
{
    return CommandLineText::tr(
        "\nFile systems:\n"
        "  Where a file system lacks what a promise uses, the run does without it, for the whole\n"
        "  file system and without changing the exit status. Through FUSE (FAT and exFAT drives,\n"
        "  phones, sshfs) and on NFS a file is put in place by a plain rename after the last check,\n"
        "  and a program that writes to it from another machine is not seen. FAT keeps file times\n"
        "  to 2 seconds and exFAT through FUSE to 1: an edit that keeps a file's size within that\n"
        "  time of the run reading it is not seen. The README lists every such case.\n");
}

// What `quorvel replace` or `quorvel apply` is asked to do, its arguments checked.
struct ReplaceCommand
{
    QStringList files = {};   // absolute, as given
    QStringList folders = {}; // absolute, as given
    QString mask = {};
    SearchSettings search = {};
    FileSelection selection = {};
    bool recursive = false;
    // Set for --preview as well, so the run behind a plan leaves the files alone.
    bool dryRun = false; // also with diff
    bool diff = false;
    bool sync = true;
    bool journal = true;
    // The limit of a default InUseWait, until a parse function puts the value of --wait here.
    qint64 waitMs = InUseWait().limitMs;
    QString previewTo = {};               // where a preview's plan goes ("-": standard output), if anywhere
    // Its presence also decides the path through the code: run calls ApplyPlan instead of
    // StartReplaceFiles, and commandName names the other command.
    std::optional<ReplacePlan> plan = {}; // apply: the plan to apply, in place of the options above
};

// Only parseApply sets a plan, so the plan alone tells which command the messages speak for.
const char *commandName(const ReplaceCommand &command)
{
    return command.plan ? "quorvel apply" : "quorvel replace";
}

// The options of `quorvel replace`, added to a parser (`quorvel apply` takes some of them).
struct ReplaceArguments
{
    // Makes the options without adding them to a parser, for apply and search, which add only
    // those they take.
    ReplaceArguments() = default;
    explicit ReplaceArguments(QCommandLineParser &parser);

    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineText::tr("Show this help.")};
    const QCommandLineOption version{QStringLiteral("version"), CommandLineText::tr("Show the version.")};
    const QCommandLineOption folder{QStringLiteral("folder"),
                                    CommandLineText::tr("A folder whose files are checked (repeatable)."),
                                    CommandLineText::tr("DIR")};
    const QCommandLineOption file{
        QStringLiteral("file"), CommandLineText::tr("A file to check, whatever its extension (repeatable)."),
        CommandLineText::tr("FILE")};
    const QCommandLineOption filesFrom{
        QStringLiteral("files-from"),
        CommandLineText::tr("Check the files named in FILE, one per line (\"-\": standard input), whatever "
                            "their extension, as another tool lists them (rg -l, find, git ls-files)."),
        CommandLineText::tr("FILE")};
    const QCommandLineOption nulEnded{
        {QStringLiteral("0"), QStringLiteral("null")},
        CommandLineText::tr("The names in --files-from end with NUL, not a line "
                            "break (rg -l -0, find -print0, git ls-files -z).")};
    // The last argument is the default value: parser.value gives DefaultMask when --mask is not
    // given.
    const QCommandLineOption mask{QStringLiteral("mask"),
                                  CommandLineText::tr("Extension masks separated by \",\" or \";\"."),
                                  CommandLineText::tr("TEXT"), DefaultMask};
    const QCommandLineOption find{QStringLiteral("find"), CommandLineText::tr("The text to find (required)."),
                                  CommandLineText::tr("TEXT")};
    const QCommandLineOption with{
        QStringLiteral("with"), CommandLineText::tr("The text to put in its place (required, may be empty)."),
        CommandLineText::tr("TEXT")};
    const QCommandLineOption caseSensitive{QStringLiteral("case-sensitive"),
                                           CommandLineText::tr("Match letter case exactly.")};
    const QCommandLineOption word{
        QStringLiteral("word"),
        CommandLineText::tr("Replace whole words only: an occurrence counts where neither the character "
                            "before it nor the one after it is a letter, a digit, \"_\" or a combining "
                            "mark.")};
    const QCommandLineOption preserveCase{
        QStringLiteral("preserve-case"),
        CommandLineText::tr("Write the replacement in the letter case of each occurrence: all lower, all "
                            "upper, or the first letter upper (colour -> color makes Colour Color and "
                            "COLOUR COLOR); any other case gets it as typed. With --case-sensitive every "
                            "occurrence is the text as typed, so the replacement takes its case.")};
    const QCommandLineOption regex{
        QStringLiteral("regex"),
        CommandLineText::tr("--find is a regular expression in Perl's syntax, matched against each file's "
                            "text: ^ and $ at every line's start and end, . not across a line break unless "
                            "the pattern starts with (?s). --with may put back what it found: $0 the whole "
                            "match, $1 to $99 or ${12} a group by number, ${name} a named group; $$ writes "
                            "a $.")};
    const QCommandLineOption recursive{
        QStringLiteral("recursive"),
        CommandLineText::tr("Add every sub-folder of each --folder first, but for version-control folders "
                            "(.git, .hg, .svn, .bzr, _darcs, CVS).")};
    const QCommandLineOption exclude{
        QStringLiteral("exclude"),
        CommandLineText::tr("Leave out the files of the folders whose name matches GLOB, a pattern on the "
                            "whole name (*.min.js; * any text, ? one character, [abc] one of them); a GLOB "
                            "ending in / names folders, as --exclude-dir. Repeatable, or a list separated "
                            "by \",\" or \";\". Files given by --file or --files-from are always taken."),
        CommandLineText::tr("GLOB")};
    const QCommandLineOption excludeDir{
        QStringLiteral("exclude-dir"),
        CommandLineText::tr("Do not go into the sub-folders whose name matches GLOB (node_modules, build*) "
                            "with --recursive. Repeatable, or a list as for --exclude. Folders given by "
                            "--folder are always searched."),
        CommandLineText::tr("GLOB")};
    const QCommandLineOption includeVcs{
        QStringLiteral("include-vcs"),
        CommandLineText::tr("Go into version-control folders with --recursive too.")};
    const QCommandLineOption gitignore{
        QStringLiteral("gitignore"),
        CommandLineText::tr("Inside a git work tree, take only the files git lists: tracked ones, and "
                            "untracked ones no ignore rule matches. A folder given by --folder that git "
                            "ignores as a whole is searched as given. Needs git.")};
    const QCommandLineOption maxFilesize{
        QStringLiteral("max-filesize"),
        CommandLineText::tr("Leave out the files of the folders that are larger than SIZE (bytes, or with "
                            "K, M, G: 500K, 10M, 1G); the summary says how many."),
        CommandLineText::tr("SIZE")};
    const QCommandLineOption dryRun{QStringLiteral("dry-run"),
                                    CommandLineText::tr("List the files that would change; write nothing.")};
    const QCommandLineOption diff{
        QStringLiteral("diff"),
        CommandLineText::tr(
            "Show the changes as a unified diff of the text before and after; write nothing.")};
    const QCommandLineOption wait = WaitOption();
    // The value name makes the parser demand a value, so withKeepFormatValue first turns a bare
    // --keep-format into "--keep-format=". That leaves three cases for parse: not set gives
    // FileForm::Rewritten, set but empty gives Kept, and utf8-fallback gives KeptOrUtf8.
    const QCommandLineOption keepFormat{
        QStringLiteral("keep-format"),
        CommandLineText::tr(
            "Write a changed file in its own encoding, with its own line breaks, changing only the "
            "replaced text (for scripts, source and other files read on Linux). With =utf8-fallback, "
            "a Windows-1252 file that cannot hold the replacement becomes UTF-8; without, it stops "
            "the run."),
        QStringLiteral("utf8-fallback")};
    const QCommandLineOption preview{
        QStringLiteral("preview"),
        CommandLineText::tr("Write nothing, show what --dry-run shows (with --diff, the diff), and write "
                            "the plan of what would change to PLAN (\"-\": standard output), for quorvel "
                            "apply."),
        CommandLineText::tr("PLAN")};
    const QCommandLineOption noSync{
        QStringLiteral("no-sync"),
        CommandLineText::tr(
            "Do not wait until written files and the undo journal are on disk (for scratch trees: "
            "faster, but a power cut soon after may leave them old or empty).")};
    // quorvel search only.
    const QCommandLineOption searchRegex{
        QStringLiteral("regex"),
        CommandLineText::tr("--find is a regular expression in Perl's syntax, matched against each file's "
                            "text with its own line breaks: ^ and $ at every line's start and end, . not "
                            "across a line break unless the pattern starts with (?s).")};
    const QCommandLineOption count{
        QStringLiteral("count"),
        CommandLineText::tr("Print path:N for each file with an occurrence: N counts occurrences, as quorvel "
                            "replace counts them, not matching lines as grep -c does.")};
    const QCommandLineOption filesWithMatches{{QStringLiteral("l"), QStringLiteral("files-with-matches")},
                                              CommandLineText::tr("Print only the path of each file with an "
                                                                  "occurrence.")};
    const QCommandLineOption print0{
        QStringLiteral("print0"),
        CommandLineText::tr("End each path printed with NUL, as find -print0 does (-0 is --files-from's).")};
    const QCommandLineOption json{
        QStringLiteral("json"),
        CommandLineText::tr("Print one JSON object a line for each occurrence: path, line, column, offset "
                            "(of its first byte in the file), text (the line), match (the whole occurrence) "
                            "and encoding.")};
    // The parser takes any word here; parseSearch checks that it is one of the three.
    const QCommandLineOption color{
        QStringLiteral("color"),
        CommandLineText::tr("Colour the output: auto (on a terminal, unless NO_COLOR is set), always or "
                            "never."),
        CommandLineText::tr("WHEN"), QStringLiteral("auto")};
    const QCommandLineOption noJournal{
        QStringLiteral("no-journal"),
        CommandLineText::tr("Keep no copy of the replaced files, so that the run cannot be undone "
                            "(see quorvel undo).")};

    // Every option of `quorvel replace`, in the order its help lists them.
    QList<QCommandLineOption> all() const
    {
        // withKeepFormatValue reads this list too, to learn which options are followed by a value.
        // An option left out here is unknown to replace, and its value could be mistaken for an
        // option.
        return {help,    version,    folder,     file,          filesFrom,   nulEnded,     mask,
                find,    with,       regex,      caseSensitive, word,        preserveCase, recursive,
                exclude, excludeDir, includeVcs, gitignore,     maxFilesize, dryRun,       diff,
                preview, keepFormat, wait,       noSync,        noJournal};
    }
};

// The options of `quorvel search`, in the order its help lists them.
QList<QCommandLineOption> searchOptions(const ReplaceArguments &o)
{
    // The options that only matter for writing, such as --with, --dry-run and --no-journal, are
    // not listed, so the parser reports them as unknown when they are given to a search.
    return {
        o.help,       o.version,     o.folder,        o.file,  o.filesFrom,        o.nulEnded, o.mask,
        o.find,       o.searchRegex, o.caseSensitive, o.word,  o.recursive,        o.exclude,  o.excludeDir,
        o.includeVcs, o.gitignore,   o.maxFilesize,   o.count, o.filesWithMatches, o.print0,   o.json,
        o.color};
}

ReplaceArguments::ReplaceArguments(QCommandLineParser &parser)
{
    // The members are initialised before this body runs, so all() already finds every option made.
    parser.setApplicationDescription(CommandLineText::tr(
        "Replaces a text in the listed files and in the files of the listed folders whose "
        "extension matches the mask; changed files are written as UTF-8 with a byte-order "
        "mark and CR LF line breaks."));
    parser.addOptions(all());
}

// A line on standard error that shows how far a long run is, redrawn in place; only on a terminal,
// and only once the run has lasted half a second.
class ProgressLine
{
public:
    explicit ProgressLine(const CommandLineIo &io) : io(io)
    {
        // Without a terminal or a clock the throttle stays empty: active() is then false and
        // clear() does nothing, so callers may call clear() at any time.
        if (io.errIsTerminal && io.clockMs)
            throttle.emplace(io.clockMs, 500);
    }

    // Whether the line is ever shown; a run without it need not learn its files' sizes.
    bool active() const { return throttle.has_value(); }

    // Needs the throttle, so it may be called only when active() is true; run installs it as the
    // progress callback under that condition.
    void update(const RunProgress &progress)
    {
        if (!throttle->due())
            return;
        const QString line = CommandLineText::tr("%1/%2 files, %3 %")
                                 .arg(progress.filesDone)
                                 .arg(progress.files)
                                 .arg(progress.percent());
        io.err << '\r' << line << Qt::flush;
        // Keeps the length of the longest line drawn, so that clear() can blank every column used.
        // "120/400 files, 30 %" takes 19 columns, and 19 spaces wipe it out.
        width = qMax(width, line.size());
    }

    void clear()
    {
        // Goes back to the line's start, overwrites it with spaces and goes back again, so that
        // whatever is written next starts in the first column with no remains behind it.
        if (throttle && throttle->shown())
            io.err << '\r' << QString(width, u' ') << '\r' << Qt::flush;
    }

private:
    const CommandLineIo &io;
    std::optional<ProgressThrottle> throttle;
    qsizetype width = 0;
};

// Returns the exit code so that a caller can report and leave in one statement. In the parse
// functions, which return a variant, that int becomes the "already answered" alternative.
int usageError(const CommandLineIo &io, const QString &problem, const char *command = "quorvel replace")
{
    io.err << command << ": " << problem << '\n' << tryHelp(command) << '\n' << Qt::flush;
    return ExitUsage;
}

QStringList absolutePaths(const QStringList &paths)
{
    // Gives one result for each path, in the same order and with duplicates kept.
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(AbsolutePath(path, PathSpelling::AsGiven));
    return absolute;
}

void warnAboutGaps(const CommandLineIo &io, const FileListGaps &gaps)
{
    // The lambdas capture nothing, so one static table serves every call, and the texts are still
    // translated each time a line is made. SkippedLines gets the wording from here and returns the
    // finished lines; only the "warning:" in front is added below.
    static const SkippedWording wording{
        .file =
            [](const SkippedPath &file) {
                return CommandLineText::tr("file \"%1\" %2").arg(file.path, file.why);
            },
        .folder =
            [](const SkippedPath &folder) {
                return CommandLineText::tr("folder \"%1\" %2").arg(folder.path, folder.why);
            },
        .scanEnd =
            [](const SkippedPath &folder, qsizetype) {
                return CommandLineText::tr("folder \"%1\" %2; the folder scan stops there")
                    .arg(folder.path, folder.why);
            },
        .unscanned =
            [](const QString &folder) {
                return CommandLineText::tr("folder \"%1\" not scanned").arg(folder);
            },
    };
    for (const QString &line : SkippedLines(gaps, wording))
        io.err << CommandLineText::tr("warning: %1").arg(line) << '\n';
    io.err << Qt::flush;
}

void warnAboutSpacesInMasks(const CommandLineIo &io, const QString &maskText)
{
    // This is a warning and not an error: the mask is used as typed. It is meant for masks such as
    // "*.txt *.md", where a space stands in place of "," or ";" and the whole becomes one item.
    for (const QString &item : SpacedMaskItems(maskText))
        io.err << CommandLineText::tr(
                      "warning: mask item \"%1\" contains a space and matches only extensions with "
                      "that space")
                      .arg(item)
               << '\n';
    io.err << Qt::flush;
}

// A problem with the texts to find and, for a replacing run, to put in its place, or nothing.
QString textProblem(const QCommandLineParser &parser, const QList<const QCommandLineOption *> &texts)
{
    // The list must not be empty and must start with --find, as the test after the loop applies to
    // the first text alone. An empty --with is accepted, since it removes what was found.
    for (const QCommandLineOption *text : texts) {
        const QString name = text->names().first();
        if (!parser.isSet(*text))
            return CommandLineText::tr("--%1 is required").arg(name);
        // QCommandLineParser::value gives the last of several values, so without this test a
        // second --find would silently win over the first.
        if (parser.values(*text).size() > 1)
            return CommandLineText::tr("--%1 is given more than once").arg(name);
        if (!QStringView(parser.value(*text)).isValidUtf16())
            return CommandLineText::tr("--%1 is not valid UTF-8 text").arg(name);
    }
    if (parser.value(*texts.first()).isEmpty())
        return CommandLineText::tr("--find is empty");
    return {};
}

// QCommandLineParser knows no option whose value may be left out: a bare --keep-format is given an
// empty one, where it stands as an option rather than as the value of the option before it. Which
// options take a value comes from the parser's own table.
QStringList withKeepFormatValue(QStringList arguments, const ReplaceArguments &options)
{
    // Works on the raw arguments before they are parsed, and so has to tell an option from another
    // option's value. In "--with --keep-format --keep-format" the first --keep-format is the text
    // for --with and stays as it is, and the second becomes "--keep-format=".
    const QList<QCommandLineOption> all = options.all();
    const auto takesValue = [&](const QString &argument) {
        return std::any_of(all.begin(), all.end(), [&](const QCommandLineOption &option) {
            const QStringList names = option.names();
            // Names of one letter are written with one dash and longer ones with two. The
            // comparison is with the whole argument, so "--find=x", which brings its value along,
            // does not match and the argument after it is not stepped over.
            return !option.valueName().isEmpty() &&
                   std::any_of(names.begin(), names.end(), [&](const QString &name) {
                       return argument ==
                              (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
                   });
        });
    };
    // Starts at 1 to pass over the program's name and ends at "--", after which the parser takes
    // everything as positional.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        // Has to be tested before takesValue: --keep-format has a value name too, and would
        // otherwise make the loop step over the argument that follows it.
        if (arguments[i] == QLatin1String("--") + options.keepFormat.names().constFirst())
            arguments[i] += u'=';
        else if (takesValue(arguments[i]))
            ++i; // its value follows
    }
    return arguments;
}

// The bytes of the file name ("-": standard input), or the problem with opening or reading it,
// worded by open or read with the name and the system's reason.
std::variant<QByteArray, QString> readAllOf(const QString &name, const CommandLineIo &io, const char *open,
                                            const char *read)
{
    QFile file(name);
    QIODevice *device = &file;
    if (name == QLatin1String("-"))
        device = io.in;
    else
        file.open(QIODevice::ReadOnly);
    // One test for both sources: a file that did not open, and a standard input that is null or
    // not open.
    if (!device || !device->isOpen())
        return CommandLineText::tr(open).arg(name, file.errorString());
    const QByteArray bytes = device->readAll();
    // readAll returns what it got even when it stopped at an error, so the error has to be asked
    // for, or a half-read list or plan would pass as whole. Only a QFileDevice keeps such a state;
    // another kind of device, such as a buffer, is taken as read.
    if (const auto *readFrom = qobject_cast<QFileDevice *>(device);
        readFrom && readFrom->error() != QFileDevice::NoError)
        return CommandLineText::tr(read).arg(name, device->errorString());
    return bytes;
}

// The files named in the --files-from lists, or the problem with reading one.
std::variant<QStringList, QString> listedFiles(const QStringList &lists, char separator,
                                               const CommandLineIo &io)
{
    QStringList files;
    for (const QString &list : lists) {
        // The two texts are marked with QT_TRANSLATE_NOOP here because readAllOf passes them to tr
        // as variables, where the translation tools find no literal to collect.
        const std::variant<QByteArray, QString> names =
            readAllOf(list, io, QT_TRANSLATE_NOOP("CommandLineText", "cannot open the file list \"%1\": %2"),
                      QT_TRANSLATE_NOOP("CommandLineText", "cannot read the file list \"%1\": %2"));
        // The first list that cannot be read ends the whole command, rather than running on only
        // part of the files that were asked for.
        if (const QString *problem = std::get_if<QString>(&names))
            return *problem;
        // Names are appended list by list, in the order the options were given.
        files += fileNamesFromList(std::get<QByteArray>(names), separator);
    }
    return files;
}

// Where the options say to look, or the problem with them.
std::variant<FileSelection, QString> selectionOf(const QCommandLineParser &parser,
                                                 const ReplaceArguments &options)
{
    // The two flags point in opposite directions: versionControl lets more folders in, gitIgnored
    // takes files out.
    FileSelection selection{.versionControl = parser.isSet(options.includeVcs),
                            .gitIgnored = parser.isSet(options.gitignore)};
    for (const QString &text : parser.values(options.exclude)) {
        // One --exclude can hold both kinds: "*.min.js,build/" names files by its first glob and
        // folders by its second.
        const ExcludeGlobs globs = SplitExcludeText(text);
        selection.excludedFiles += globs.files;
        selection.excludedFolders += globs.folders;
    }
    for (const QString &text : parser.values(options.excludeDir)) {
        const ExcludeGlobs globs = SplitExcludeText(text);
        // Everything given to --exclude-dir names folders, so both halves of the split go to the
        // folder list, and a glob means the same with or without a "/" at its end.
        selection.excludedFolders += globs.files + globs.folders;
    }
    // Runs once all globs are gathered, so that one test covers --exclude and --exclude-dir
    // together.
    if (const std::optional<QString> glob = UnusableGlob(selection.excludedFiles + selection.excludedFolders))
        return CommandLineText::tr("the glob \"%1\" cannot be used: a glob matches a file's or a folder's "
                                   "name, never a path with \"/\"")
            .arg(*glob);
    if (parser.isSet(options.maxFilesize)) {
        const std::optional<qint64> size = ParseFileSize(parser.value(options.maxFilesize));
        // A size that cannot be read is an error and not "no limit", which would let in the very
        // files the option was to keep out.
        if (!size)
            return CommandLineText::tr("--max-filesize takes a size such as 500K, 10M or 1G");
        selection.maxFileSize = *size;
    }
    // Git is looked for only when --gitignore was given; other runs do not need it.
    if (selection.gitIgnored && !gitInstalled())
        return CommandLineText::tr("--gitignore asks git which files it ignores, and git is not installed");
    return selection;
}

// Help or the version when asked for, with usage as the help's first line; the exit code then.
std::optional<int> helpOrVersion(const QCommandLineParser &parser, const ReplaceArguments &options,
                                 const QString &usage, const CommandLineIo &io,
                                 const QString &after = exitStatuses() + fileSystemLimits())
{
    // The parse functions call this right after parsing and before they check anything else, so
    // that --help and --version are answered even though --find or the plan is missing. With both
    // given, help is shown.
    if (parser.isSet(options.help)) {
        QString text = parser.helpText();
        // Qt's help text begins with a usage line of its own; everything before the first line
        // break gives way to the usage passed in.
        text.replace(0, text.indexOf(u'\n'), usage);
        io.out << text << after << Qt::flush;
        return ExitSuccess;
    }
    if (parser.isSet(options.version)) {
        io.out << VersionText << '\n' << Qt::flush;
        return ExitSuccess;
    }
    return std::nullopt;
}

// The command the arguments ask for, or the exit code when they were answered here (help, version)
// or are wrong.
std::variant<ReplaceCommand, int> parse(const QStringList &arguments, const CommandLineIo &io)
{
    // The checks run one after another and the first problem ends the command with its exit code,
    // so one message is shown at a time. Nothing is searched or written here; only the
    // --files-from lists are read.
    QCommandLineParser parser;
    const ReplaceArguments options(parser);
    // QCommandLineParser::parse reports a problem by its result, whereas process would end the
    // program itself and pass by the exit codes and streams used here.
    if (!parser.parse(withKeepFormatValue(arguments, options)))
        return usageError(io, parser.errorText());
    if (const std::optional<int> exit = helpOrVersion(parser, options, usageLine(), io))
        return *exit;
    // Catches texts that were not quoted: --find old text leaves "text" over as a positional
    // argument.
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            io, CommandLineText::tr("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (const QString problem = textProblem(parser, {&options.find, &options.with}); !problem.isEmpty())
        return usageError(io, problem);
    const std::optional<qint64> wait = WaitMilliseconds(parser.value(options.wait));
    if (!wait)
        return usageError(io, WaitProblem());
    // Empty both for a bare --keep-format and when the option is absent; isSet tells the two apart
    // where the file form is chosen below.
    const QString form = parser.value(options.keepFormat);
    if (!form.isEmpty() && form != QLatin1String("utf8-fallback"))
        return usageError(io, CommandLineText::tr("--keep-format takes no value or utf8-fallback"));
    if (parser.isSet(options.nulEnded) && !parser.isSet(options.filesFrom))
        return usageError(io, CommandLineText::tr("-0 goes with --files-from"));
    // Reading the lists belongs to checking the arguments: a list that cannot be read ends with
    // ExitUsage before the first file is looked at.
    const std::variant<QStringList, QString> listed =
        listedFiles(parser.values(options.filesFrom), parser.isSet(options.nulEnded) ? '\0' : '\n', io);
    if (const QString *problem = std::get_if<QString>(&listed))
        return usageError(io, *problem);
    const SearchSettings search{.find = parser.value(options.find),
                                .with = parser.value(options.with),
                                .caseSensitive = parser.isSet(options.caseSensitive),
                                .form = !parser.isSet(options.keepFormat) ? FileForm::Rewritten
                                        : form.isEmpty()                  ? FileForm::Kept
                                                                          : FileForm::KeptOrUtf8,
                                .wholeWords = parser.isSet(options.word),
                                .keepCase = parser.isSet(options.preserveCase),
                                .regex = parser.isSet(options.regex)};
    // Builds a search from the settings only to ask for its problem, so that settings it cannot
    // work with are refused before any file is gathered.
    if (QString problem = TextSearch(search).problem(); !problem.isEmpty())
        return usageError(io, midSentence(problem));
    const std::variant<FileSelection, QString> selection = selectionOf(parser, options);
    if (const QString *problem = std::get_if<QString>(&selection))
        return usageError(io, *problem);
    // Comes after the last check that can fail, so that a usage error is not mixed with warnings
    // about a run that does not take place.
    warnAboutSpacesInMasks(io, parser.value(options.mask));
    // Names given by --file come before those from the lists. --diff and --preview each switch the
    // dry run on by themselves, so neither needs --dry-run beside it.
    return ReplaceCommand{
        .files = absolutePaths(parser.values(options.file) + std::get<QStringList>(listed)),
        .folders = absolutePaths(parser.values(options.folder)),
        .mask = parser.value(options.mask),
        .search = search,
        .selection = std::get<FileSelection>(selection),
        .recursive = parser.isSet(options.recursive),
        .dryRun = parser.isSet(options.dryRun) || parser.isSet(options.diff) || parser.isSet(options.preview),
        .diff = parser.isSet(options.diff),
        .sync = !parser.isSet(options.noSync),
        .journal = !parser.isSet(options.noJournal),
        .waitMs = *wait,
        .previewTo = parser.value(options.preview),
    };
}

// What `quorvel apply` is asked to do, the plan read and checked, or the exit code when the
// arguments were answered here or are wrong.
std::variant<ReplaceCommand, int> parseApply(const QStringList &arguments, const CommandLineIo &io)
{
    QCommandLineParser parser;
    // Made without the parser, which then gets five of the options. What to find and how to
    // replace it comes with the plan, so --find or --mask is an unknown option here.
    const ReplaceArguments options;
    parser.setApplicationDescription(CommandLineText::tr(
        "Writes what the plan of a preview (made by quorvel replace) says, and nothing else: a file "
        "that changed since it was previewed is left as it is and named."));
    parser.addOptions({options.help, options.version, options.wait, options.noSync, options.noJournal});
    parser.addPositionalArgument(CommandLineText::tr("PLAN"),
                                 CommandLineText::tr("The plan to apply (\"-\": standard input)."));
    const auto error = [&](const QString &problem) { return usageError(io, problem, "quorvel apply"); };
    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (const std::optional<int> exit = helpOrVersion(parser, options, applyUsageLine(), io))
        return *exit;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return error(CommandLineText::tr("the plan to apply is missing"));
    if (positional.size() > 1)
        return error(CommandLineText::tr("unexpected argument '%1'").arg(positional[1]));
    const std::optional<qint64> wait = WaitMilliseconds(parser.value(options.wait));
    if (!wait)
        return error(WaitProblem());
    // Refers into positional, which has to live as long as the name is used in the messages below.
    const QString &name = positional.first();
    const std::variant<QByteArray, QString> json =
        readAllOf(name, io, QT_TRANSLATE_NOOP("CommandLineText", "cannot open the plan \"%1\": %2"),
                  QT_TRANSLATE_NOOP("CommandLineText", "cannot read the plan \"%1\": %2"));
    if (const QString *problem = std::get_if<QString>(&json))
        return error(*problem);
    // Not const, because the plan is moved into the command at the end instead of being copied
    // with all its files.
    std::variant<ReplacePlan, QString> plan = PlanFromJson(std::get<QByteArray>(json));
    if (const QString *problem = std::get_if<QString>(&plan))
        return error(CommandLineText::tr("the plan \"%1\" is not usable: %2").arg(name, *problem));
    // The fields not named keep their defaults: dryRun is false and previewTo is empty, so execute
    // writes to the files and makes no new plan.
    return ReplaceCommand{
        .sync = !parser.isSet(options.noSync),
        .journal = !parser.isSet(options.noJournal),
        .waitMs = *wait,
        .plan = std::move(std::get<ReplacePlan>(plan)),
    };
}

// Gathers a command's files into job: the listed ones, and those of the listed folders (and with
// recursive their sub-folders) as the mask and selection take them; what was left out is warned
// about and returned.
FileListGaps gatherFiles(ReplaceJob &job, const QStringList &listedFiles, const QStringList &listedFolders,
                         const QString &mask, bool recursive, const FileSelection &selection,
                         const CommandLineIo &io)
{
    // AppendFolders puts the listed folders into this list and, with recursive, the sub-folders
    // that selection lets in. The ones it could not list come back separately and join the gaps
    // below, so that both steps are reported in one go.
    QStringList folders;
    const QList<SkippedPath> unlisted =
        ReplaceJob::AppendFolders(folders, listedFolders, recursive, selection);
    QStringList files;
    ReplaceJob::AppendFiles(files, listedFiles);
    FileListGaps gaps = job.ExtractFilesList(mask, files, folders, selection);
    // A folder that could not be listed at all is named once.
    for (const SkippedPath &folder : unlisted) {
        // ExtractFilesList may already have reported the same folder; it is added only when no gap
        // has its path, which also keeps gaps.count() from counting it twice.
        if (std::none_of(gaps.folders.begin(), gaps.folders.end(),
                         [&](const SkippedPath &named) { return named.path == folder.path; }))
            gaps.folders.append(folder);
    }
    warnAboutGaps(io, gaps);
    return gaps;
}

// A preview's plan is gathered into planned.
ReplaceResult run(const ReplaceCommand &command, ReplaceJob &job, const CommandLineIo &io,
                  ReplacePlan &planned)
{
    // The callbacks below hold references to this object, to the command, to io and to planned.
    // All of them outlive the call to the job, which returns only with the finished result.
    ProgressLine progress(io);
    ReplaceOptions options{
        .search = command.search,
        .dryRun = command.dryRun,
        .sync = command.sync,
        .stopRequested = [&] { return io.interruptSignal && io.interruptSignal() != 0; },
        .inUse = {.limitMs = command.waitMs},
        .waiting =
            [&](const QString &path) {
                // The notice goes to the same standard error as the progress line, which has to be
                // wiped first or the two would run together.
                progress.clear();
                TellWaiting(io, path, command.waitMs);
            },
    };
    if (command.journal)
        options.journal = UserJournal();
    // Set only for a line that can be shown, since update relies on the throttle that active()
    // tests.
    if (progress.active())
        options.progress = [&](const RunProgress &done) { progress.update(done); };
    // Serves --diff and --preview alike. The plan's entries are gathered in both cases, and with
    // --preview alone the callback returns before any diff is written.
    if (command.diff || !command.previewTo.isEmpty()) {
        options.preview = [&](const FilePreview &file) {
            // The hash is that of the previewed file; together with the path and the count it is
            // all that the plan keeps for each file.
            planned.files.append({file.path, file.sha256, file.count});
            if (!command.diff)
                return;
            progress.clear(); // both may share one terminal
            WriteUnifiedDiff(io.out, file, io.colourOut);
            // Sends each file's diff out before the progress line is drawn again on the other
            // stream; text left in the buffer would appear later, in the middle of that line.
            io.out.flush();
        };
    }
    const ReplaceResult result =
        command.plan ? job.ApplyPlan(*command.plan, options) : job.StartReplaceFiles(options);
    // Leaves a clean line for the warnings and the summary that execute writes next.
    progress.clear();
    return result;
}

QString summary(const ReplaceResult &result, const ReplaceCommand &command, const FileListGaps &gaps)
{
    // With 40 files checked, 12 changed, 31 replacements and 2 gaps the line reads "40 files
    // checked, 12 changed, 31 replacements, 2 skipped". Each further part is added only when its
    // count is above 0.
    QString line = (command.dryRun ? CommandLineText::tr("%1 files checked, %2 would change, %3 replacements")
                                   : CommandLineText::tr("%1 files checked, %2 changed, %3 replacements"))
                       .arg(result.checked)
                       .arg(result.changed)
                       .arg(result.replacements);
    if (gaps.count() > 0)
        line += CommandLineText::tr(", %1 skipped").arg(gaps.count());
    // Files left out by size or by git have counts of their own, as the options asked for that.
    if (gaps.larger > 0)
        line += CommandLineText::tr(", %1 larger than %2 left out")
                    .arg(gaps.larger)
                    .arg(FileSizeText(command.selection.maxFileSize));
    if (gaps.gitIgnored > 0)
        line += CommandLineText::tr(", %1 that git ignores left out").arg(gaps.gitIgnored);
    return line;
}

// The run's outcome, and the exit code that goes with it.
int print(const ReplaceCommand &command, const ReplaceResult &result, const FileListGaps &gaps,
          const CommandLineIo &io)
{
    // Has to come before the test for a failure: this case fills in failure too, for the path and
    // the reason, but the run did not begin, and it ends with ExitUsage rather than ExitStopped.
    if (result.journalRefused) {
        io.err << commandName(command) << ": "
               << CommandLineText::tr(
                      "the undo journal cannot be kept in \"%1\": %2. Set XDG_STATE_HOME to a "
                      "folder you can write to, or give --no-journal to run without undo.")
                      .arg(result.failure->path, result.failure->reason)
               << '\n'
               << Qt::flush;
        return ExitUsage;
    }
    if (result.failure) {
        io.err << result.failure->message() << '\n';
        if (const QString details = result.failure->details(); !details.isEmpty())
            io.err << details << '\n';
        io.err << Qt::flush;
        return ExitStopped;
    }
    // The summary tells how far the run got; nothing goes to standard output. SIGINT is 2 and
    // gives 130, SIGTERM is 15 and gives 143, as shells report a program ended by a signal.
    if (result.interrupted) {
        io.err << CommandLineText::tr("Interrupted after %1").arg(summary(result, command, gaps)) << '\n'
               << Qt::flush;
        return 128 + io.interruptSignal();
    }
    // With --diff the names already stand in the diff, so the plain list is left out.
    if (command.dryRun && !command.diff) {
        for (const QString &changed : result.changedFiles)
            io.out << changed << '\n';
    }
    io.out << summary(result, command, gaps) << '\n' << Qt::flush;
    // QTextStream remembers a failed write, so one test after the last flush also covers the names
    // and diffs written before it. A full disk or a closed pipe thus ends with ExitStopped even
    // though the run itself went through.
    if (io.out.status() != QTextStream::Ok) {
        io.err << commandName(command) << ": " << CommandLineText::tr("cannot write to standard output")
               << '\n'
               << Qt::flush;
        return ExitStopped;
    }
    return gaps.count() > 0 ? ExitSkipped : ExitSuccess;
}

// Whether --preview would write the plan over one of the files to check, under any name; never
// for "-" or a path where no file is yet.
bool overListedFile(const QString &target, const QStringList &files)
{
    if (target == QLatin1String("-"))
        return false;
    // The target's status is asked for once and the files' only when the target exists, so a new
    // plan file costs no look at every listed file.
    const PathStatus plan = pathStatus(target);
    if (plan.kind != PathKind::File)
        return false;
    // Compares the file that pathStatus found and not the text of the paths, so another spelling
    // of the same file is caught as well.
    return std::any_of(files.begin(), files.end(),
                       [&](const QString &file) { return pathStatus(file).file == plan.file; });
}

// Writes the plan to target ("-": standard output), whole or not at all; the problem, if any.
QString writePlan(const QString &target, const ReplacePlan &plan, const CommandLineIo &io)
{
    const QByteArray json = PlanJson(plan);
    if (target == QLatin1String("-")) {
        // The stream takes text, so the UTF-8 bytes are decoded first and encoded again by the
        // stream.
        io.out << QString::fromUtf8(json) << Qt::flush;
        return io.out.status() == QTextStream::Ok ? QString()
                                                  : CommandLineText::tr("cannot write to standard output");
    }
    QSaveFile file(target);
    // QSaveFile writes to a temporary file and puts it in the target's place on commit. The chain
    // stops at the first step that fails; the temporary file is then discarded and an older plan
    // stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        return CommandLineText::tr("cannot write the plan \"%1\": %2").arg(target, file.errorString());
    return {};
}

// Runs the command on the files in job, tells its outcome, and writes a preview's plan once the
// preview went through.
int execute(const ReplaceCommand &command, ReplaceJob &job, FileListGaps gaps, const CommandLineIo &io)
{
    // A plan on standard output is all that goes there; what a dry run shows goes to standard error.
    const CommandLineIo onErr{.out = io.err,
                              .err = io.err,
                              .errIsTerminal = io.errIsTerminal,
                              .clockMs = io.clockMs,
                              .interruptSignal = io.interruptSignal,
                              .in = io.in};
    // Used for running and reporting only. The plan itself is written through io further down, so
    // that quorvel apply can read it from a pipe with nothing else mixed in.
    const CommandLineIo &shown = command.previewTo == QLatin1String("-") ? onErr : io;
    // Starts with the settings of this command; run adds an entry for each previewed file, so that
    // the plan can be applied without repeating any option.
    ReplacePlan planned{.search = command.search, .selection = command.selection};
    const ReplaceResult result = run(command, job, shown, planned);
    // The files the run itself left out are told like those the listing left out.
    warnAboutGaps(io, {.files = result.skipped});
    // gatherFiles has already warned about the gaps from the listing, which is why only the new
    // ones are warned about above. Both belong in the summary and decide whether the exit code is
    // ExitSkipped, so they are joined before print.
    gaps.files += result.skipped;
    const int exit = print(command, result, gaps, shown);
    // A preview that stopped at an error or was interrupted has seen only some of the files, so
    // its plan is not written. Skipped files do not prevent it: the plan then holds the others.
    if (command.previewTo.isEmpty() || (exit != ExitSuccess && exit != ExitSkipped))
        return exit;
    if (const QString problem = writePlan(command.previewTo, planned, io); !problem.isEmpty()) {
        io.err << commandName(command) << ": " << problem << '\n' << Qt::flush;
        return ExitStopped;
    }
    // A plan that was written does not hide what the preview met: ExitSkipped is still returned
    // when files were left out.
    return exit;
}

int runReplace(const QStringList &arguments, const CommandLineIo &io)
{
    // The command's word is already gone from the arguments, so index 0 is the program's name,
    // which the parser passes over, and the options follow it.
    const std::variant<ReplaceCommand, int> parsed = parse(arguments, io);
    if (const int *exit = std::get_if<int>(&parsed))
        return *exit;
    const ReplaceCommand &command = std::get<ReplaceCommand>(parsed);
    ReplaceJob job;
    const FileListGaps gaps = gatherFiles(job, command.files, command.folders, command.mask,
                                          command.recursive, command.selection, io);
    // Possible only now, as the folders and the mask decide which files are checked, and necessary
    // before the run: the plan would otherwise replace a file that it describes.
    if (overListedFile(command.previewTo, job.FilesList()))
        return usageError(
            io, CommandLineText::tr("--preview \"%1\" is one of the files to check").arg(command.previewTo));
    return execute(command, job, gaps, io);
}

int runApply(const QStringList &arguments, const CommandLineIo &io)
{
    const std::variant<ReplaceCommand, int> parsed = parseApply(arguments, io);
    if (const int *exit = std::get_if<int>(&parsed))
        return *exit;
    // Stays empty and needs no gathering: the plan names the files, and there are no gaps from a
    // listing to pass on.
    ReplaceJob job;
    return execute(std::get<ReplaceCommand>(parsed), job, {}, io);
}

// What `quorvel search` is asked to do, its arguments checked.
struct SearchCommand
{
    QStringList files = {};
    QStringList folders = {};
    QString mask = {};
    SearchSettings search = {};
    FileSelection selection = {};
    bool recursive = false;
    // Lines is the result when none of --count, --files-with-matches and --json is given;
    // parseSearch refuses more than one of them.
    enum class Output
    {
        Lines,
        Count,
        Paths,
        Json
    } output = Output::Lines;
    bool print0 = false;
    // Already decided: parseSearch has turned "auto" into yes or no by io.colourOut.
    bool colour = false;
};

QString searchExitStatuses()
{
    // These differ from those of replace and follow grep: 1 means that nothing was found, and a
    // path that could not be searched gives 2 instead of 3.
    return CommandLineText::tr(
        "\nExit status:\n"
        "  0    something was found\n"
        "  1    nothing was found\n"
        "  2    the arguments are wrong, or a path could not be searched (each is named on standard\n"
        "       error); binary files with an occurrence are skipped and counted, not errors\n"
        "  130  stopped by Ctrl+C (SIGINT); 143 by SIGTERM\n");
}

std::variant<SearchCommand, int> parseSearch(const QStringList &arguments, const CommandLineIo &io)
{
    // Goes through the same steps as parse, with the options that search takes. --keep-format is
    // not among them, so the arguments need no rewriting before they are parsed.
    QCommandLineParser parser;
    const ReplaceArguments options;
    parser.setApplicationDescription(CommandLineText::tr(
        "Finds a text in the listed files and in the files of the listed folders whose extension matches "
        "the mask, and prints each line where it occurs; writes nothing."));
    parser.addOptions(searchOptions(options));
    const auto error = [&](const QString &problem) { return usageError(io, problem, "quorvel search"); };
    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (const std::optional<int> exit =
            helpOrVersion(parser, options, CommandLineText::tr("Usage: quorvel search [options]"), io,
                          searchExitStatuses()))
        return *exit;
    if (!parser.positionalArguments().isEmpty())
        return error(
            CommandLineText::tr("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    // Only --find is asked for; a search has no replacement text.
    if (const QString problem = textProblem(parser, {&options.find}); !problem.isEmpty())
        return error(problem);
    const QString colour = parser.value(options.color);
    if (colour != QLatin1String("auto") && colour != QLatin1String("always") &&
        colour != QLatin1String("never"))
        return error(CommandLineText::tr("--color takes auto, always or never"));
    // Each option counts 0 or 1, so --count with --json makes 2 and is refused.
    const int outputs = int(parser.isSet(options.count)) + int(parser.isSet(options.filesWithMatches)) +
                        int(parser.isSet(options.json));
    if (outputs > 1)
        return error(CommandLineText::tr("--count, --files-with-matches and --json go one at a time"));
    if (parser.isSet(options.nulEnded) && !parser.isSet(options.filesFrom))
        return error(CommandLineText::tr("-0 goes with --files-from"));
    const std::variant<QStringList, QString> listed =
        listedFiles(parser.values(options.filesFrom), parser.isSet(options.nulEnded) ? '\0' : '\n', io);
    if (const QString *problem = std::get_if<QString>(&listed))
        return error(*problem);
    // The replacement and the file form keep their defaults, since nothing is written.
    const SearchSettings search{.find = parser.value(options.find),
                                .caseSensitive = parser.isSet(options.caseSensitive),
                                .wholeWords = parser.isSet(options.word),
                                .regex = parser.isSet(options.searchRegex)};
    if (QString problem = TextSearch(search).problem(); !problem.isEmpty())
        return error(midSentence(problem));
    const std::variant<FileSelection, QString> selection = selectionOf(parser, options);
    if (const QString *problem = std::get_if<QString>(&selection))
        return error(*problem);
    using Output = SearchCommand::Output;
    // At most one of the three output options is set by now, so the order in which they are tested
    // below makes no difference.
    return SearchCommand{
        .files = absolutePaths(parser.values(options.file) + std::get<QStringList>(listed)),
        .folders = absolutePaths(parser.values(options.folder)),
        .mask = parser.value(options.mask),
        .search = search,
        .selection = std::get<FileSelection>(selection),
        .recursive = parser.isSet(options.recursive),
        .output = parser.isSet(options.count)              ? Output::Count
                  : parser.isSet(options.filesWithMatches) ? Output::Paths
                  : parser.isSet(options.json)             ? Output::Json
                                                           : Output::Lines,
        .print0 = parser.isSet(options.print0),
        .colour = colour == QLatin1String("always") || (colour == QLatin1String("auto") && io.colourOut),
    };
}

// The line around the match, cut with "…" where it is long.
QString shownLine(const LineMatch &match, qsizetype &at)
{
    // Returns at most about 240 characters of the line, starting up to 80 before the match, and
    // sets at to the match's place in the returned text. For a match at 300 in a line of 1000,
    // start is 220, end is 460 and at becomes 81: 80 characters plus the "…" in front.
    constexpr qsizetype longest = 240, before = 80;
    const QString &line = match.lineText;
    at = match.at;
    if (line.size() <= longest)
        return line;
    qsizetype start = qMax(qsizetype(0), match.at - before);
    // A character outside the basic plane takes two UTF-16 units. A cut between them would leave
    // half a character, so the start moves back by one and the end, below, moves on by one.
    if (start > 0 && line[start].isLowSurrogate())
        --start;
    qsizetype end = qMin(line.size(), start + longest);
    if (end < line.size() && line[end].isLowSurrogate())
        ++end;
    const QString ellipsis(QChar(0x2026));
    // The 1 is for the "…", which is put in front only when something was cut off there; a match
    // at 50 has start 0 and stays at 50.
    at = match.at - start + (start > 0 ? 1 : 0);
    return (start > 0 ? ellipsis : QString()) + line.mid(start, end - start) +
           (end < line.size() ? ellipsis : QString());
}

void printFound(const SearchCommand &command, const FileMatches &file, QTextStream &out)
{
    const auto paint = [&](const QString &text, const char *code) {
        // Empty text is returned as it is, so that no colour sequence is written around nothing.
        return command.colour && !text.isEmpty()
                   ? QStringLiteral("\x1b[%1m%2\x1b[0m").arg(QLatin1String(code), text)
                   : text;
    };
    const QString path = paint(file.path, "35");
    // With --print0 the NUL takes the place of the ":" after the path and is left unpainted, so
    // that a reader can split there even when a path contains ":" or a line break.
    const QString pathEnd = command.print0 ? QStringLiteral("\0") : paint(QStringLiteral(":"), "36");
    switch (command.output) {
    case SearchCommand::Output::Paths:
        out << path << (command.print0 ? '\0' : '\n');
        return;
    case SearchCommand::Output::Count:
        out << path << pathEnd << file.matches.size() << '\n';
        return;
    case SearchCommand::Output::Json:
        // Gives an object for every occurrence, also for several on one line, unlike the plain
        // output below. It uses file.path and not the painted path, as colour sequences would end
        // up inside the JSON. The compact form has no line breaks of its own, which keeps each
        // object on one line.
        for (const LineMatch &match : file.matches) {
            const QJsonObject object{{QStringLiteral("path"), file.path},
                                     {QStringLiteral("line"), qint64(match.line)},
                                     {QStringLiteral("column"), qint64(match.column)},
                                     {QStringLiteral("offset"), match.byteOffset},
                                     {QStringLiteral("text"), match.lineText},
                                     {QStringLiteral("match"), match.matched},
                                     {QStringLiteral("encoding"), EncodingName(file.encoding)}};
            out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
        }
        return;
    case SearchCommand::Output::Lines:
        break;
    }
    // One line a matching line, at its first occurrence.
    qsizetype shownLineNumber = 0;
    for (const LineMatch &match : file.matches) {
        if (match.line == shownLineNumber)
            continue;
        shownLineNumber = match.line;
        qsizetype at = 0;
        const QString line = shownLine(match, at);
        // An occurrence can reach beyond the text shown, because the line was cut or because a
        // pattern matched across a line break. With at 81 in a text of 242 characters, a match of
        // 300 is coloured for 161.
        const qsizetype length = qMin(match.length, line.size() - at);
        out << path << pathEnd << paint(QString::number(match.line), "32") << paint(QStringLiteral(":"), "36")
            << paint(QString::number(match.column), "32") << paint(QStringLiteral(":"), "36") << line.left(at)
            << paint(line.mid(at, length), "1;31") << line.mid(at + length) << '\n';
    }
}

int runSearch(const QStringList &arguments, const CommandLineIo &io)
{
    const std::variant<SearchCommand, int> parsed = parseSearch(arguments, io);
    if (const int *exit = std::get_if<int>(&parsed))
        return *exit;
    const SearchCommand &command = std::get<SearchCommand>(parsed);
    ReplaceJob job;
    const FileListGaps gaps = gatherFiles(job, command.files, command.folders, command.mask,
                                          command.recursive, command.selection, io);
    const SearchResult result = SearchFiles(
        job.FilesList(), command.search,
        [&](const FileMatches &file) {
            // Results are printed and flushed file by file, so that whoever reads the output sees
            // the first ones while the search goes on.
            printFound(command, file, io.out);
            io.out.flush();
        },
        [&] { return io.interruptSignal && io.interruptSignal() != 0; });
    // The gaps of the listing were warned about in gatherFiles; these are the files that the
    // search itself could not read through.
    warnAboutGaps(io, {.files = result.unsearched});
    if (result.binary > 0)
        io.err << CommandLineText::tr("binary files with an occurrence skipped: %1").arg(result.binary)
               << '\n';
    io.err << Qt::flush;
    // Tested before everything else, as an interrupted search cannot say that nothing was found.
    if (result.interrupted)
        return 128 + io.interruptSignal();
    if (io.out.status() != QTextStream::Ok) {
        io.err << "quorvel search: " << CommandLineText::tr("cannot write to standard output") << '\n'
               << Qt::flush;
        return ExitUsage;
    }
    // Comes before the test for matches: a path that was not searched gives 2 even when something
    // was found elsewhere. Binary files do not count here.
    if (gaps.count() > 0 || !result.unsearched.isEmpty())
        return ExitUsage;
    // ExitStopped is used for its number, 1, which for a search means that nothing was found.
    return result.filesWithMatches > 0 ? ExitSuccess : ExitStopped;
}

} // namespace

bool IsCommand(const QString &firstArgument)
{
    // Names the same commands as RunCommandLine below, and the two have to be kept in step. The
    // comparison is exact, so "./replace" is not a command and can name a folder. Anything with a
    // dash in front counts as one, so a mistyped option ends in the "unknown command" message
    // there.
    return firstArgument == QLatin1String("replace") || firstArgument == QLatin1String("apply") ||
           firstArgument == QLatin1String("search") || firstArgument == QLatin1String("undo") ||
           firstArgument == QLatin1String("history") || firstArgument.startsWith(u'-');
}

int RunCommandLine(const QStringList &arguments, const CommandLineIo &io)
{
    // value gives an empty string when there is no argument at all, where indexing would fail;
    // that matches no command and ends at the message below.
    const QString command = arguments.value(1);
    if (command == QLatin1String("replace") || command == QLatin1String("apply")) {
        QStringList rest = arguments;
        // Takes out the command's word and keeps the program's name in front, where the option
        // parsers expect it: "quorvel replace --find a" becomes "quorvel --find a".
        rest.removeAt(1);
        return command == QLatin1String("apply") ? runApply(rest, io) : runReplace(rest, io);
    }
    if (command == QLatin1String("search")) {
        QStringList rest = arguments;
        rest.removeAt(1);
        return runSearch(rest, io);
    }
    if (command == QLatin1String("undo") || command == QLatin1String("history")) {
        QStringList rest = arguments;
        rest.removeAt(1);
        return command == QLatin1String("undo") ? RunUndoCommand(rest, io) : RunHistoryCommand(rest, io);
    }
    // Only help asked for in place of a command is answered here; after a command's name, the
    // command's own parser answers it with its own options.
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        io.out
            << CommandLineText::tr(
                   "Usage: quorvel [FOLDER|FILE...]   open the window, the folders and files in its lists\n"
                   "       quorvel replace [options]   replace without a window (see quorvel replace "
                   "--help)\n"
                   "       quorvel search [options]    find without replacing (see quorvel search --help)\n"
                   "       quorvel apply PLAN          write what a preview's plan says (see quorvel apply "
                   "--help)\n"
                   "       quorvel undo [RUN]          take back the last run, or RUN (see quorvel undo "
                   "--help)\n"
                   "       quorvel history             list the runs that can be undone\n"
                   "       quorvel --version           show the version\n")
            << Qt::flush;
        return ExitSuccess;
    }
    if (command == QLatin1String("--version")) {
        io.out << VersionText << '\n' << Qt::flush;
        return ExitSuccess;
    }
    io.err << "quorvel: " << CommandLineText::tr("unknown command '%1'").arg(command) << '\n'
           << tryHelp("quorvel") << '\n'
           << Qt::flush;
    return ExitUsage;
}
