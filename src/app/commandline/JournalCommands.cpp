/*
 * Carries the undo and history commands from their arguments to an exit status, with all output
 * going through io. Both first hand their parser to parse, which answers help and wrong arguments
 * itself, so the journal is not read in those cases. The undo command leaves the work to UndoRun
 * and turns its result into messages for each file on err, a summary line and a status. The
 * history command turns each journal entry into one line on out. Nothing is kept between two
 * calls.
 */
#include "app/commandline/JournalCommands.h"

#include "app/commandline/CommandLineText.h"
#include "app/commandline/WaitOption.h"
#include "job/RunUndo.h"

#include <QCommandLineParser>

namespace {

// Returns the exit status so that a caller can report the problem and leave in one statement.
// command is both the prefix of the message and the command named in the hint to --help.
int usageError(const CommandLineIo &io, const char *command, const QString &problem)
{
    io.err << command << ": " << problem << '\n' << tryHelp(command) << '\n' << Qt::flush;
    return ExitUsage;
}

// The parsed arguments, or the exit code when they were answered here (help, followed by
// epilogue) or are wrong.
std::optional<int> parse(QCommandLineParser &parser, const QStringList &arguments, const CommandLineIo &io,
                         const char *command, qsizetype mostPositional, const QString &epilogue = {})
{
    // Help is an ordinary option of the parser here, so its text goes to io.out and the function
    // returns instead of ending the process.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineText::tr("Show this help."));
    parser.addOption(help);
    // parse() just records an error, where process() would print it and exit, past io and its
    // streams. An unknown option is reported even if --help is given too.
    if (!parser.parse(arguments))
        return usageError(io, command, parser.errorText());
    // Tested before the positional arguments are counted, so "undo a b --help" shows the help with
    // status 0.
    if (parser.isSet(help)) {
        io.out << parser.helpText() << epilogue << Qt::flush;
        return ExitSuccess;
    }
    // The first argument over the limit sits at index mostPositional: with a limit of 1, "undo a
    // b" names b.
    if (parser.positionalArguments().size() > mostPositional)
        return usageError(io, command,
                          CommandLineText::tr("unexpected argument '%1'")
                              .arg(parser.positionalArguments().value(mostPositional)));
    // An empty optional, not a status of 0: it tells the caller to go on.
    return {};
}

// Keep this in step with the return statements of RunUndoCommand. The leading line break sets the
// list apart from the parser's help text, after which parse prints it.
QString undoExitStatuses()
{
    return CommandLineText::tr(
        "\nExit status:\n"
        "  0    every file of the run restored, or found as before already\n"
        "  1    a file could not be restored (its journal entry unreadable, a call failed), each\n"
        "       named; the run stays open for a later undo. Also: no run to undo, or undone already\n"
        "  2    the arguments are wrong, or no such run is in the journal\n"
        "  3    files changed or gone since the run, or held by another program, were left as they\n"
        "       are; each is named (a run left so only by changes since is partly undone)\n"
        "  130  stopped by Ctrl+C (SIGINT); 143 by SIGTERM\n");
}

// Line breaks become the two characters \n or \r, so that a search text of several lines still
// leaves its run on one line of the history.
QString shownText(QString text)
{
    return u'"' + text.replace(u'\n', QLatin1String("\\n")).replace(u'\r', QLatin1String("\\r")) + u'"';
}

} // namespace

int RunUndoCommand(const QStringList &arguments, const CommandLineIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLineText::tr(
        "Takes back a run of quorvel replace: each file it changed gets its content from before the "
        "run, if it still holds what the run wrote. RUN is an id that quorvel history shows; without "
        "it, the newest run not undone yet."));
    parser.addPositionalArgument(QStringLiteral("RUN"), CommandLineText::tr("The run to undo."),
                                 CommandLineText::tr("[RUN]"));
    const QCommandLineOption force(
        QStringLiteral("force"),
        CommandLineText::tr("Restore the files changed since the run too (they are named first)."));
    const QCommandLineOption wait = WaitOption();
    const QCommandLineOption noSync(
        QStringLiteral("no-sync"),
        CommandLineText::tr("Do not wait until restored files are on disk (faster, but a power cut soon "
                            "after may leave them as the run wrote them, or empty)."));
    parser.addOptions({force, wait, noSync});
    // The options have to be added before this, or parse would reject them as unknown and leave
    // them out of the help.
    if (const std::optional<int> answered =
            parse(parser, arguments, io, "quorvel undo", 1, undoExitStatuses()))
        return *answered;
    // An unusable wait is refused as a usage error before UndoRun gets to touch a file.
    const std::optional<qint64> waitMs = WaitMilliseconds(parser.value(wait));
    if (!waitMs)
        return usageError(io, "quorvel undo", WaitProblem());
    // Without RUN, value(0) gives an empty id instead of failing on the empty list.
    // interruptSignal may be unset, and calling an empty std::function throws, hence the test
    // before the call.
    const UndoResult undone = UndoRun(
        UserJournal(), {.run = parser.positionalArguments().value(0),
                        .force = parser.isSet(force),
                        .sync = !parser.isSet(noSync),
                        .stopRequested = [&] { return io.interruptSignal && io.interruptSignal() != 0; },
                        .inUse = {.limitMs = *waitMs},
                        .waiting = [&](const QString &path) { TellWaiting(io, path, *waitMs); }});
    const QString id = undone.run.id;
    // Every outcome but Done returns from here, so the lists below belong to an undo that was
    // attempted. An unknown id counts as a wrong argument (2), while nothing to undo and undone
    // already are 1.
    switch (undone.outcome) {
    case UndoResult::Outcome::NoRun:
        io.err << "quorvel undo: " << CommandLineText::tr("no run to undo") << '\n' << Qt::flush;
        return ExitStopped;
    case UndoResult::Outcome::UnknownRun:
        return usageError(io, "quorvel undo",
                          CommandLineText::tr("no run '%1' in the journal (see quorvel history)")
                              .arg(parser.positionalArguments().value(0)));
    case UndoResult::Outcome::AlreadyUndone:
        io.err << "quorvel undo: " << CommandLineText::tr("run %1 was undone already").arg(id) << '\n'
               << Qt::flush;
        return ExitStopped;
    case UndoResult::Outcome::Done:
        break;
    }
    // The same list means two things: with --force these files were restored, without it they were
    // left alone.
    for (const QString &path : undone.changed)
        io.err << (parser.isSet(force)
                       ? CommandLineText::tr("file \"%1\" changed since the run; restored anyway").arg(path)
                       : CommandLineText::tr("warning: file \"%1\" changed since the run; left as it is "
                                             "(--force restores it)")
                             .arg(path))
               << '\n';
    for (const QString &path : undone.gone)
        io.err << CommandLineText::tr("warning: file \"%1\" is gone since the run; not made again").arg(path)
               << '\n';
    for (const SkippedPath &held : undone.held)
        io.err << CommandLineText::tr("warning: file \"%1\" %2; not restored").arg(held.path, held.why)
               << '\n';
    for (const FileFailure &failed : undone.failed)
        io.err << failed.message() << '\n';
    if (undone.failure) {
        io.err << undone.failure->message() << '\n';
        if (const QString details = undone.failure->details(); !details.isEmpty())
            io.err << details << '\n';
    }
    // Flushed ahead of the summary, so that the warnings come first when out and err share a
    // terminal.
    io.err << Qt::flush;
    // Refused before any file was touched.
    if (undone.failure && undone.restored.isEmpty() && undone.original.isEmpty() && undone.failed.isEmpty() &&
        undone.run.toRestore == 0 && !undone.run.undone)
        return ExitStopped;
    QString summary = CommandLineText::tr("%1 files restored, %2 as before already")
                          .arg(undone.restored.size())
                          .arg(undone.original.size());
    // With --force the changed files were restored and do not count: two changed files give 0 with
    // it and 2 without.
    const qsizetype left = undone.changed.size() - (parser.isSet(force) ? undone.changed.size() : 0);
    if (left > 0)
        summary += CommandLineText::tr(", %1 left as they are").arg(left);
    if (!undone.run.undone)
        summary += CommandLineText::tr(", %1 still to restore").arg(undone.run.toRestore);
    // A run still open comes first, even if files were also left as they are. The id and summary
    // go in later by one arg call, which does not look for placeholders inside them.
    const QString line = !undone.run.undone ? CommandLineText::tr("run %1 not undone: %2")
                         : left > 0         ? CommandLineText::tr("run %1 partly undone: %2")
                                            : CommandLineText::tr("run %1 undone: %2");
    // A failure outranks the interruption: such a run takes the normal path below and ends with
    // ExitStopped.
    if (undone.interrupted && !undone.failure) {
        io.err << CommandLineText::tr("Interrupted: %1").arg(line.arg(id, summary)) << '\n' << Qt::flush;
        // SIGINT is 2, which gives 130. interruptSignal is called untested, so interrupted may be
        // set only after stopRequested has answered true.
        return 128 + io.interruptSignal();
    }
    io.out << line.arg(id, summary) << '\n' << Qt::flush;
    // Failures are tested before skips, so a run with both returns 1, not 3.
    if (undone.failure || !undone.failed.isEmpty())
        return ExitStopped;
    // A file that is gone gives ExitSkipped even with --force, which covers changed files alone.
    return undone.held.isEmpty() && left == 0 && undone.gone.isEmpty() ? ExitSuccess : ExitSkipped;
}

int RunHistoryCommand(const QStringList &arguments, const CommandLineIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineText::tr("Lists the runs of quorvel replace kept in the undo journal, oldest first: "
                            "id, time, files changed, occurrences replaced, the texts, and whether the "
                            "run was undone or cut off."));
    if (const std::optional<int> answered = parse(parser, arguments, io, "quorvel history", 0))
        return *answered;
    const FileResult<QList<JournalRun>> runs = JournalRuns(UserJournal());
    if (!runs.done()) {
        io.err << "quorvel history: " << runs.error.reason << '\n' << Qt::flush;
        return ExitStopped;
    }
    for (const JournalRun &run : runs.value) {
        // Both texts go in by one arg call. In two calls, a search text that contains "%6" would
        // be taken for the placeholder of the second.
        QString line =
            CommandLineText::tr("%1  %2  %3 files  %4 occurrences  %5 -> %6")
                .arg(run.id, run.facts.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                .arg(run.outcome.changed)
                .arg(run.outcome.replacements)
                .arg(shownText(run.facts.search.find), shownText(run.facts.search.with));
        for (const auto &[on, option] :
             {std::pair{run.facts.search.regex, "--regex"}, std::pair{run.facts.search.wholeWords, "--word"},
              std::pair{run.facts.search.keepCase, "--preserve-case"}}) {
            if (on)
                line += QStringLiteral("  ") + QLatin1String(option);
        }
        // The details of a damaged entry are not shown: the line built so far is dropped for the
        // id and the damage, and the listing goes on with the next run.
        if (!run.damage.isEmpty()) {
            io.out << CommandLineText::tr("%1  damaged: %2").arg(run.id, run.damage) << '\n';
            continue;
        }
        // A run that is neither undone nor has files to restore gets no remark here.
        if (run.undone && run.leftByRule > 0)
            line += QStringLiteral("  ") + CommandLineText::tr("partly undone (%1 left)").arg(run.leftByRule);
        else if (run.undone)
            line += QStringLiteral("  ") + CommandLineText::tr("undone");
        else if (run.toRestore > 0)
            line +=
                QStringLiteral("  ") + CommandLineText::tr("%1 files still to restore").arg(run.toRestore);
        // Can follow the count of files still to restore, but is not shown for a run that was
        // undone.
        if (!run.undone && run.cutOff)
            line += QStringLiteral("  ") + CommandLineText::tr("cut off");
        io.out << line << '\n';
    }
    io.out << Qt::flush;
    return ExitSuccess;
}
