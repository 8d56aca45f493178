/*
 * Writes and reads the small text records a run leaves behind, and builds the names they are
 * stored under. A record is a line for each field, with a key, a space and a percent-encoded
 * value, closed by an "end" line that shows it was written completely. Decoding goes through
 * parse, then firstValues for lookup by key, then Numbers, whose ok flag is checked after the
 * numbers have been read. Keys that repeat, such as globs and attributes, are taken from the
 * ordered field list instead, because the lookup keeps one value for each key.
 */
#include "job/JournalFormat.h"

#include <QHash>
#include <QRegularExpression>

namespace {

constexpr char endLine[] = "end";

class Record
{
public:
    void add(const char *key, const QByteArray &value)
    {
        bytes += key;
        bytes += ' ';
        // The encoding leaves no space or line break in a value ("a b" becomes "a%20b"), so parse
        // can split on both. Keys are written raw and must contain neither.
        bytes += value.toPercentEncoding();
        bytes += '\n';
    }
    void add(const char *key, const QString &value) { add(key, value.toUtf8()); }
    void add(const char *key, qint64 value) { add(key, QByteArray::number(value)); }
    QByteArray finish() { return bytes + endLine + '\n'; }

private:
    QByteArray bytes;
};

// The keys and values of a complete record, in order; nothing when it is cut short or malformed.
std::optional<QList<std::pair<QByteArray, QByteArray>>> parse(const QByteArray &record)
{
    if (!record.endsWith(QByteArray(endLine) + '\n'))
        return {};
    QList<std::pair<QByteArray, QByteArray>> fields;
    // sizeof counts the terminating null, so four bytes are removed: "end" and its line break. "a
    // 1\nend\n" leaves "a 1\n", which splits into "a 1" and an empty last item.
    const QList<QByteArray> lines = record.chopped(int(sizeof endLine)).split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) { // the last is the empty one before "end"
        const qsizetype space = lines[i].indexOf(' ');
        // Refuses a line with no space or with an empty key. An empty value is fine, as its line
        // still has the space after the key.
        if (space <= 0)
            return {};
        fields.append({lines[i].left(space), QByteArray::fromPercentEncoding(lines[i].mid(space + 1))});
    }
    return fields;
}

// The first value of each key.
QHash<QByteArray, QByteArray> firstValues(const QList<std::pair<QByteArray, QByteArray>> &fields)
{
    QHash<QByteArray, QByteArray> values;
    // Going backwards lets earlier fields overwrite later ones, so of two "exclude" lines the
    // first remains.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        values.insert(it->first, it->second);
    return values;
}

// Reads numbers from a record's values; ok turns false at the first that is missing or no number.
struct Numbers
{
    // Held by reference, so the hash must outlive this reader.
    const QHash<QByteArray, QByteArray> &values;
    bool ok = true;

    qint64 operator()(const char *key)
    {
        bool number = false;
        const qint64 value = values.value(key).toLongLong(&number);
        // Once false, ok stays false, so a caller can read many numbers and check once. A missing
        // key gives an empty value, which fails to convert like bad text does.
        ok = ok && number;
        return value;
    }
};

// The search of a run's facts, written and read here only.
void addSearch(Record &record, const SearchSettings &search)
{
    record.add("find", search.find);
    record.add("with", search.with);
    record.add("case-sensitive", qint64(search.caseSensitive));
    record.add("form", qint64(search.form));
    record.add("whole-words", qint64(search.wholeWords));
    record.add("keep-case", qint64(search.keepCase));
    record.add("regex", qint64(search.regex));
}

SearchSettings searchOf(const QHash<QByteArray, QByteArray> &values, Numbers &number)
{
    // Runs kept before these switches had none of them.
    const auto flag = [&](const char *key) { return values.contains(key) && number(key) != 0; };
    // The order follows the fields of SearchSettings. A form outside the enum's range is pulled to
    // its nearest end, while a missing one makes the whole record fail through number.
    return {QString::fromUtf8(values.value("find")),
            QString::fromUtf8(values.value("with")),
            number("case-sensitive") != 0,
            FileForm(qBound<qint64>(0, number("form"), qint64(FileForm::KeptOrUtf8))),
            flag("whole-words"),
            flag("keep-case"),
            flag("regex")};
}

// The selection of a run's facts; globs are written one a line, so that any name comes back.
void addSelection(Record &record, const FileSelection &selection)
{
    for (const QString &glob : selection.excludedFiles)
        record.add("exclude", glob);
    for (const QString &glob : selection.excludedFolders)
        record.add("exclude-folder", glob);
    record.add("version-control", qint64(selection.versionControl));
    record.add("git-ignored", qint64(selection.gitIgnored));
    record.add("max-file-size", selection.maxFileSize);
}

// Runs kept before a selection was recorded took every file of their listed folders.
FileSelection selectionOf(const QList<std::pair<QByteArray, QByteArray>> &fields,
                          const QHash<QByteArray, QByteArray> &values)
{
    FileSelection selection;
    // Reads the ordered list because values holds only the first glob of each kind.
    for (const auto &[key, value] : fields) {
        if (key == "exclude")
            selection.excludedFiles.append(QString::fromUtf8(value));
        else if (key == "exclude-folder")
            selection.excludedFolders.append(QString::fromUtf8(value));
    }
    // The defaults describe a run without these keys: version-control folders were gathered, and
    // -1 sets no size limit.
    selection.versionControl = values.value("version-control", "1").toLongLong() != 0;
    selection.gitIgnored = values.value("git-ignored").toLongLong() != 0;
    selection.maxFileSize = values.value("max-file-size", "-1").toLongLong();
    return selection;
}

} // namespace

QByteArray RunFacts::encode() const
{
    Record record;
    record.add("format", format);
    record.add("time", time.toMSecsSinceEpoch());
    addSearch(record, search);
    addSelection(record, selection);
    record.add("files", qint64(files));
    return record.finish();
}

std::optional<RunFacts> RunFacts::decode(const QByteArray &bytes)
{
    const auto fields = parse(bytes);
    if (!fields)
        return {};
    const QHash<QByteArray, QByteArray> values = firstValues(*fields);
    Numbers number{values};
    // A record without the key counts as format 1. It is tested with contains first, since asking
    // number for a missing key would fail the record.
    const qint64 format = values.contains("format") ? number("format") : 1;
    if (!number.ok)
        return {};
    // Nothing but the number is read from another format, as its fields may mean something else.
    // The caller can thus tell such a run from a damaged record, which gives nothing.
    if (format != journalFormat) {
        RunFacts other;
        other.format = format;
        return other;
    }
    RunFacts facts{journalFormat, QDateTime::fromMSecsSinceEpoch(number("time"), Qt::UTC),
                   searchOf(values, number), selectionOf(*fields, values), qsizetype(number("files"))};
    // Only here have all the numbers been asked for, so a failure in any of them is seen.
    if (!number.ok)
        return {};
    return facts;
}

QByteArray UndoMark::encode() const
{
    Record record;
    record.add("left", qint64(left));
    return record.finish();
}

// Has no way to report failure: an incomplete record gives a default mark, a missing or unreadable
// number gives 0, and a negative one is raised to 0.
UndoMark UndoMark::decode(const QByteArray &bytes)
{
    const auto fields = parse(bytes);
    if (!fields)
        return {};
    const QHash<QByteArray, QByteArray> values = firstValues(*fields);
    Numbers number{values};
    const qint64 left = number("left");
    return {number.ok ? qsizetype(qMax<qint64>(0, left)) : 0};
}

QByteArray RunOutcome::encode() const
{
    Record record;
    record.add("changed", qint64(changed));
    record.add("replacements", qint64(replacements));
    return record.finish();
}

std::optional<RunOutcome> RunOutcome::decode(const QByteArray &bytes)
{
    const auto fields = parse(bytes);
    if (!fields)
        return {};
    const QHash<QByteArray, QByteArray> values = firstValues(*fields);
    Numbers number{values};
    RunOutcome outcome{qsizetype(number("changed")), qsizetype(number("replacements"))};
    // Both counts are required, so a damaged record is not mistaken for a run that changed
    // nothing.
    if (!number.ok)
        return {};
    return outcome;
}

QByteArray JournalEntry::encode() const
{
    Record record;
    record.add("path", path);
    // Unsigned values pass through qint64: one above its maximum is written as a negative number,
    // and the opposite cast in decode restores it.
    record.add("device", qint64(original.identity.device));
    record.add("inode", qint64(original.identity.inode));
    record.add("size", original.identity.size);
    record.add("modified-ns", original.identity.modifiedNs);
    record.add("changed-ns", original.identity.changedNs);
    record.add("mode", qint64(original.mode));
    record.add("owner", qint64(original.owner));
    record.add("group", qint64(original.group));
    record.add("links", qint64(original.links));
    for (const auto &[name, value] : original.attributes) {
        // The name must be directly followed by its value, as decode pairs them by position.
        record.add("attribute", name);
        record.add("value", value);
    }
    record.add("written-sha256", writtenSha256.toHex());
    record.add("written-size", writtenSize);
    record.add("replacements", qint64(replacements));
    return record.finish();
}

std::optional<JournalEntry> JournalEntry::decode(const QByteArray &bytes)
{
    const auto fields = parse(bytes);
    if (!fields)
        return {};
    const QHash<QByteArray, QByteArray> values = firstValues(*fields);
    Numbers number{values};
    JournalEntry entry;
    entry.path = QString::fromUtf8(values.value("path"));
    entry.original.identity = {quint64(number("device")), quint64(number("inode")), number("size"),
                               number("modified-ns"), number("changed-ns")};
    entry.original.mode = quint32(number("mode"));
    entry.original.owner = quint32(number("owner"));
    entry.original.group = quint32(number("group"));
    entry.original.links = quint64(number("links"));
    // Looks at neighbouring fields and takes only a name with its value right after it. Stopping
    // one short of the end keeps i + 1 in range, also for an empty record.
    for (qsizetype i = 0; i + 1 < fields->size(); ++i) {
        if ((*fields)[i].first == "attribute" && (*fields)[i + 1].first == "value")
            entry.original.attributes.append({(*fields)[i].second, (*fields)[i + 1].second});
    }
    entry.writtenSha256 = QByteArray::fromHex(values.value("written-sha256"));
    entry.writtenSize = number("written-size");
    entry.replacements = qsizetype(number("replacements"));
    // fromHex skips characters that are not hex digits, so damaged text shows up as a wrong
    // length; a SHA-256 digest has 32 bytes.
    if (!number.ok || entry.path.isEmpty() || entry.writtenSha256.size() != 32)
        return {};
    return entry;
}

namespace JournalNames {

QString entry(qsizetype index)
{
    // Index 12 gives "0000012" before the suffix, so names sort by index. Above 9999999 the number
    // grows wider and is not cut.
    return QStringLiteral("%1").arg(index, 7, 10, QLatin1Char('0')) + entrySuffix;
}

QString original(qsizetype index)
{
    return QStringLiteral("%1").arg(index, 7, 10, QLatin1Char('0')) + originalSuffix;
}

QString originalOf(const QString &entryName)
{
    // entryName must end in entrySuffix: its length is cut off without looking at what is there.
    return entryName.chopped(entrySuffix.size()) + originalSuffix;
}

QString entryOf(const QString &originalName)
{
    return originalName.chopped(originalSuffix.size()) + entrySuffix;
}

QString runFolder(const QDateTime &time, const QString &id)
{
    // UTC with the largest part first makes names sort by time, whatever the local time zone. In
    // the format, MM is the month and mm the minutes.
    return time.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss.zzz-")) + id;
}

QString idOf(const QString &folderName)
{
    // Accepts only an id of four lowercase hex digits after the time, such as "1a2b". For a name
    // of another shape, captured(1) is empty, which tells the caller it is no run folder.
    static const QRegularExpression pattern(QStringLiteral("^\\d{8}-\\d{6}\\.\\d{3}-([0-9a-f]{4})$"));
    return pattern.match(folderName).captured(1);
}

} // namespace JournalNames
