/*
 * Turns what a person typed about files to leave out into checks on names and sizes. Exclude text
 * is split into file and folder globs, which can be tested for use and are compiled once into the
 * expressions that SelectionRules matches against a name. Sizes are read into bytes and written
 * back through one table of units, so both directions agree on what a letter means.
 */
#include "job/FileSelection.h"

#include "job/JobText.h"
#include "platform/system/Paths.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <limits>

namespace {

// Their own files, which a replacing run must never rewrite.
const std::array<QLatin1String, 6> versionControlFolders = {
    QLatin1String(".git"), QLatin1String(".hg"),    QLatin1String(".svn"),
    QLatin1String(".bzr"), QLatin1String("_darcs"), QLatin1String("CVS"),
};

// Each letter with its shift: K is 1 << 10, or 1024 bytes. Keep the order ascending, as
// FileSizeText walks it backwards to meet the largest unit first.
constexpr std::array<std::pair<char, int>, 4> sizeUnits = {{{'K', 10}, {'M', 20}, {'G', 30}, {'T', 40}}};

QRegularExpression globExpression(const QString &glob)
{
    // Names are compared as the file system compares them.
    const bool ignoreCase = samePath(QStringLiteral("A"), QStringLiteral("a"));
    // wildcardToRegularExpression anchors its pattern, so "build" matches that name and not
    // "rebuild".
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob),
                              ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                         : QRegularExpression::NoPatternOption);
}

QList<QRegularExpression> globExpressions(const QStringList &globs)
{
    QList<QRegularExpression> expressions;
    for (const QString &glob : globs)
        expressions.append(globExpression(glob));
    return expressions;
}

bool matchesAny(const QList<QRegularExpression> &globs, const QString &name)
{
    return std::any_of(globs.begin(), globs.end(),
                       [&](const QRegularExpression &glob) { return glob.match(name).hasMatch(); });
}

} // namespace

ExcludeGlobs SplitExcludeText(const QString &text)
{
    ExcludeGlobs globs;
    for (const QString &item : text.split(QRegularExpression(QStringLiteral("[,;]")))) {
        const QString glob = item.trimmed();
        // "build/" becomes the folder glob "build". A lone "/" stays whole among the files, where
        // UnusableGlob reports it because of its slash.
        if (glob.endsWith(u'/') && glob.size() > 1)
            globs.folders.append(glob.chopped(1));
        else if (!glob.isEmpty())
            globs.files.append(glob);
    }
    return globs;
}

std::optional<QString> UnusableGlob(const QStringList &globs)
{
    for (const QString &glob : globs) {
        if (glob.contains(u'/') || !globExpression(glob).isValid())
            return glob;
    }
    return std::nullopt;
}

std::optional<qint64> ParseFileSize(const QString &text)
{
    // At most 15 digits, so toLongLong cannot overflow. A plain "B" matches outside the capture,
    // which leaves the unit empty and the number unscaled.
    static const QRegularExpression size(QStringLiteral("^\\s*(\\d{1,15})\\s*(?:([KMGT])(?:i?B)?|B)?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = size.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    qint64 bytes = match.captured(1).toLongLong();
    const QString unit = match.captured(2).toUpper();
    for (const auto &[letter, shift] : sizeUnits) {
        if (unit == QLatin1Char(letter)) {
            // Tested before shifting, since the shifted value could overflow: for T the limit is
            // 8388607, so "8388608T" gives nothing.
            if (bytes > (std::numeric_limits<qint64>::max() >> shift))
                return std::nullopt;
            bytes <<= shift;
        }
    }
    return bytes;
}

QString FileSizeText(qint64 bytes)
{
    for (auto unit = sizeUnits.rbegin(); unit != sizeUnits.rend(); ++unit) {
        const qint64 size = qint64(1) << unit->second;
        // Zero is divisible by every unit, so without the first test it would read as "0 TB".
        // 10485760 fails for T and G and gives 10 with M.
        if (bytes > 0 && bytes % size == 0)
            return JobText::tr("%1 %2B").arg(QLocale().toString(bytes / size),
                                             QString(QLatin1Char(unit->first)));
    }
    return JobText::tr("%1 bytes").arg(QLocale().toString(bytes));
}

SelectionRules::SelectionRules(const FileSelection &selection)
    : files(globExpressions(selection.excludedFiles)), folders(globExpressions(selection.excludedFolders)),
      versionControl(selection.versionControl)
{
}

bool SelectionRules::gathersFolder(const QString &name) const
{
    if (!versionControl && std::find(versionControlFolders.begin(), versionControlFolders.end(), name) !=
                               versionControlFolders.end())
        return false;
    return !matchesAny(folders, name);
}

bool SelectionRules::takesFileName(const QString &name) const
{
    return !matchesAny(files, name);
}
