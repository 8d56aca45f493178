#include "app/commandline/JournalCommands.h"

#include "app/commandline/CommandLineText.h"
#include "job/RunUndo.h"

#include <QCommandLineParser>

namespace {

int usageError(const CommandLineIo &io, const char *command, const QString &problem)
{
    io.err << command << ": " << problem << '\n' << tryHelp(command) << '\n' << Qt::flush;
    return ExitUsage;
}

// The parsed arguments, or the exit code when they were answered here (help) or are wrong.
std::optional<int> parse(QCommandLineParser &parser, const QStringList &arguments, const CommandLineIo &io,
                         const char *command, qsizetype mostPositional)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineText::tr("Show this help."));
    parser.addOption(help);
    if (!parser.parse(arguments))
        return usageError(io, command, parser.errorText());
    if (parser.isSet(help)) {
        io.out << parser.helpText() << Qt::flush;
        return ExitSuccess;
    }
    if (parser.positionalArguments().size() > mostPositional)
        return usageError(io, command,
                          CommandLineText::tr("unexpected argument '%1'")
                              .arg(parser.positionalArguments().value(mostPositional)));
    return {};
}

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
    parser.addOption(force);
    if (const std::optional<int> answered = parse(parser, arguments, io, "quorvel undo", 1))
        return *answered;
    const UndoResult undone =
        UndoRun(UserJournal(), {.run = parser.positionalArguments().value(0), .force = parser.isSet(force)});
    const QString id = undone.run.id;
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
    io.err << Qt::flush;
    if (undone.failure) {
        io.err << undone.failure->message() << '\n';
        if (const QString details = undone.failure->details(); !details.isEmpty())
            io.err << details << '\n';
        io.err << Qt::flush;
        return ExitStopped;
    }
    QString summary = CommandLineText::tr("%1 files restored, %2 as before already")
                          .arg(undone.restored.size())
                          .arg(undone.original.size());
    if (!undone.run.undone)
        summary += CommandLineText::tr(", %1 left as they are").arg(undone.changed.size());
    io.out << (undone.run.undone ? CommandLineText::tr("run %1 undone: %2")
                                 : CommandLineText::tr("run %1 not undone: %2"))
                  .arg(id, summary)
           << '\n'
           << Qt::flush;
    return undone.run.undone && undone.gone.isEmpty() ? ExitSuccess : ExitSkipped;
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
        QString line =
            CommandLineText::tr("%1  %2  %3 files  %4 occurrences  %5 -> %6")
                .arg(run.id, run.facts.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                .arg(run.outcome.changed)
                .arg(run.outcome.replacements)
                .arg(shownText(run.facts.find), shownText(run.facts.with));
        if (run.undone)
            line += QStringLiteral("  ") + CommandLineText::tr("undone");
        else if (run.cutOff)
            line += QStringLiteral("  ") + CommandLineText::tr("cut off");
        io.out << line << '\n';
    }
    io.out << Qt::flush;
    return ExitSuccess;
}
