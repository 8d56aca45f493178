#include "app/commandline/CommandLine.h"

#include "app/commandline/UnifiedDiff.h"
#include "job/ReplaceJob.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

namespace {

const QString defaultMask = QStringLiteral("*.txt,*.text");
constexpr qint64 progressDelayMs = 500;
constexpr qint64 progressIntervalMs = 100;

const QString usageLine = QStringLiteral("Usage: quorvel replace [options]");

// A line on standard error that shows how far a long run is, redrawn in place; only on a terminal,
// and only once the run has lasted progressDelayMs.
class ProgressLine
{
public:
    explicit ProgressLine(const CommandLineIo &io) : io(io), start(io.clockMs ? io.clockMs() : 0) {}

    void update(qsizetype done, qsizetype total)
    {
        if (!io.errIsTerminal || !io.clockMs)
            return;
        const qint64 now = io.clockMs();
        if (now - start < progressDelayMs || (shown && now - lastDrawn < progressIntervalMs))
            return;
        const QString line = QStringLiteral("%1/%2 files").arg(done).arg(total);
        io.err << '\r' << line << Qt::flush;
        width = qMax(width, line.size());
        shown = true;
        lastDrawn = now;
    }

    void clear()
    {
        if (shown)
            io.err << '\r' << QString(width, u' ') << '\r' << Qt::flush;
    }

private:
    const CommandLineIo &io;
    qint64 start;
    qint64 lastDrawn = 0;
    qsizetype width = 0;
    bool shown = false;
};

int usageError(const CommandLineIo &io, const QString &problem)
{
    io.err << "quorvel replace: " << problem << "\nTry 'quorvel replace --help' for more information.\n"
           << Qt::flush;
    return ExitUsage;
}

QStringList absolutePaths(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(QDir::isAbsolutePath(path) ? path : QDir::current().filePath(path));
    return absolute;
}

void warnAboutGaps(const CommandLineIo &io, const FileListGaps &gaps)
{
    for (const SkippedPath &file : gaps.files)
        io.err << "warning: file \"" << file.path << "\" " << file.why << '\n';
    for (const SkippedPath &folder : gaps.folders)
        io.err << "warning: folder \"" << folder.path << "\" " << folder.why << '\n';
    if (!gaps.endOfScan.path.isEmpty())
        io.err << "warning: folder \"" << gaps.endOfScan.path << "\" " << gaps.endOfScan.why
               << "; the folder scan stops there\n";
    for (const QString &folder : gaps.unscannedFolders)
        io.err << "warning: folder \"" << folder << "\" not scanned\n";
    io.err << Qt::flush;
}

// Mask items are taken exactly as written, so "*.txt, *.text" cannot match a ".text" file.
void warnAboutSpacesInMasks(const CommandLineIo &io, const QString &maskText)
{
    for (const QString &item : maskText.split(QRegularExpression(QStringLiteral("[,;]")))) {
        if (item.contains(u' '))
            io.err << "warning: mask item \"" << item
                   << "\" contains a space and matches only extensions with that space\n";
    }
    io.err << Qt::flush;
}

// A problem with the texts to find and to put in its place, or nothing.
QString textProblem(const QCommandLineParser &parser, const QCommandLineOption &find,
                    const QCommandLineOption &with)
{
    for (const QCommandLineOption *text : {&find, &with}) {
        const QString name = text->names().first();
        if (!parser.isSet(*text))
            return QStringLiteral("--%1 is required").arg(name);
        if (parser.values(*text).size() > 1)
            return QStringLiteral("--%1 is given more than once").arg(name);
        if (!QStringView(parser.value(*text)).isValidUtf16())
            return QStringLiteral("--%1 is not valid UTF-8 text").arg(name);
    }
    if (parser.value(find).isEmpty())
        return QStringLiteral("--find is empty");
    return {};
}

QString summary(const ReplaceResult &result, bool dryRun, qsizetype skipped)
{
    QString line = QStringLiteral("%1 files checked, %2 %3, %4 replacements")
                       .arg(result.checked)
                       .arg(result.changed)
                       .arg(dryRun ? QStringLiteral("would change") : QStringLiteral("changed"))
                       .arg(result.replacements);
    if (skipped > 0)
        line += QStringLiteral(", %1 skipped").arg(skipped);
    return line;
}

int runReplace(const QStringList &arguments, const CommandLineIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Replaces a text in the listed files and in the files of the listed folders whose "
                       "extension matches the mask; changed files are written as UTF-8 with a byte-order "
                       "mark and CR LF line breaks."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption folder(QStringLiteral("folder"),
                                    QStringLiteral("A folder whose files are checked (repeatable)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption file(QStringLiteral("file"),
                                  QStringLiteral("A file to check, whatever its extension (repeatable)."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption mask(QStringLiteral("mask"),
                                  QStringLiteral("Extension masks separated by \",\" or \";\"."),
                                  QStringLiteral("TEXT"), defaultMask);
    const QCommandLineOption find(QStringLiteral("find"), QStringLiteral("The text to find (required)."),
                                  QStringLiteral("TEXT"));
    const QCommandLineOption with(QStringLiteral("with"),
                                  QStringLiteral("The text to put in its place (required, may be empty)."),
                                  QStringLiteral("TEXT"));
    const QCommandLineOption caseSensitive(QStringLiteral("case-sensitive"),
                                           QStringLiteral("Match letter case exactly."));
    const QCommandLineOption recursive(QStringLiteral("recursive"),
                                       QStringLiteral("Add every sub-folder of each --folder first."));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    QStringLiteral("List the files that would change; write nothing."));
    const QCommandLineOption diff(
        QStringLiteral("diff"),
        QStringLiteral("Show the changes as a unified diff of the text before and after; write nothing."));
    const QCommandLineOption noSync(
        QStringLiteral("no-sync"),
        QStringLiteral("Do not wait until written files are on disk (for scratch trees: faster, but a power "
                       "cut soon after may leave them old or empty)."));
    parser.addOptions(
        {help, version, folder, file, mask, find, with, caseSensitive, recursive, dryRun, diff, noSync});

    if (!parser.parse(arguments))
        return usageError(io, parser.errorText());
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(0, text.indexOf(u'\n'), usageLine);
        io.out << text << Qt::flush;
        return ExitSuccess;
    }
    if (parser.isSet(version)) {
        io.out << "quorvel " << QUORVEL_VERSION << '\n' << Qt::flush;
        return ExitSuccess;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            io, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (const QString problem = textProblem(parser, find, with); !problem.isEmpty())
        return usageError(io, problem);
    warnAboutSpacesInMasks(io, parser.value(mask));

    QStringList folders;
    ReplaceJob::AppendFolders(folders, absolutePaths(parser.values(folder)), parser.isSet(recursive));
    QStringList files;
    ReplaceJob::AppendFiles(files, absolutePaths(parser.values(file)));

    ReplaceJob job;
    const FileListGaps gaps = job.ExtractFilesList(parser.value(mask), files, folders);
    warnAboutGaps(io, gaps);

    ProgressLine progress(io);
    ReplaceOptions options{parser.value(find), parser.value(with), parser.isSet(caseSensitive),
                           parser.isSet(dryRun) || parser.isSet(diff), !parser.isSet(noSync)};
    options.progress = [&](qsizetype done, qsizetype total) { progress.update(done, total); };
    options.stopRequested = [&] { return io.interruptSignal && io.interruptSignal() != 0; };
    if (parser.isSet(diff)) {
        options.preview = [&](const QString &path, const QString &before, const QString &after) {
            progress.clear(); // both may share one terminal
            WriteUnifiedDiff(io.out, path, before, after, io.colourOut);
            io.out.flush();
        };
    }
    const ReplaceResult result = job.StartReplaceFiles(options);
    progress.clear();

    if (!result.error.isEmpty()) {
        io.err << result.error << '\n';
        if (!result.errorDetails.isEmpty())
            io.err << result.errorDetails << '\n';
        io.err << Qt::flush;
        return ExitStopped;
    }
    if (result.interrupted) {
        io.err << "Interrupted after " << summary(result, options.dryRun, gaps.count()) << '\n' << Qt::flush;
        return 128 + io.interruptSignal();
    }
    if (options.dryRun && !options.preview) {
        for (const QString &changed : result.changedFiles)
            io.out << changed << '\n';
    }
    io.out << summary(result, options.dryRun, gaps.count()) << '\n' << Qt::flush;
    if (io.out.status() != QTextStream::Ok) {
        io.err << "quorvel replace: cannot write to standard output\n" << Qt::flush;
        return ExitStopped;
    }
    return ExitSuccess;
}

} // namespace

bool IsCommand(const QString &firstArgument)
{
    return firstArgument == QLatin1String("replace") || firstArgument.startsWith(u'-');
}

int RunCommandLine(const QStringList &arguments, const CommandLineIo &io)
{
    const QString command = arguments.value(1);
    if (command == QLatin1String("replace")) {
        QStringList rest = arguments;
        rest.removeAt(1);
        return runReplace(rest, io);
    }
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        io.out << "Usage: quorvel [FOLDER|FILE...]   open the window, the folders and files in its lists\n"
                  "       quorvel replace [options]   replace without a window (see quorvel replace --help)\n"
                  "       quorvel --version           show the version\n"
               << Qt::flush;
        return ExitSuccess;
    }
    if (command == QLatin1String("--version")) {
        io.out << "quorvel " << QUORVEL_VERSION << '\n' << Qt::flush;
        return ExitSuccess;
    }
    io.err << "quorvel: unknown command '" << command << "'\nTry 'quorvel --help' for more information.\n"
           << Qt::flush;
    return ExitUsage;
}
