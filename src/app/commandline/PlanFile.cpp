/*
 * Turns a replacement plan into JSON and back. Reading checks the format version first, then the
 * search, the selection and each file, and stops at the first problem, so a caller gets either a
 * complete plan or one sentence on what is wrong. The reading helpers fill an output parameter and
 * return an empty string when all is well; after a problem that parameter may be half filled and
 * is dropped. A key added on the writing side needs its counterpart on the reading side, and must
 * be optional there if older plans lack it.
 */
#include "app/commandline/PlanFile.h"

#include "app/commandline/CommandLineText.h"
#include "job/TextSearch.h"
#include "platform/system/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Version 2 names the kind of search; a plan of version 1 searched for a literal text.
constexpr int version = 2;

// Each form is named as the option that asks for it.
const struct
{
    // The table is used in both directions: addSearch looks up the name of a form, searchProblem
    // the form of a name.
    FileForm form;
    const char *name;
} forms[] = {
    {FileForm::Rewritten, "rewritten"},
    {FileForm::Kept, "keep-format"},
    {FileForm::KeptOrUtf8, "keep-format=utf8-fallback"},
};

// A whole number that JSON carries exactly, or nothing.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    // A missing key arrives as an undefined value and ends here too, so callers need no separate
    // test for it.
    if (!value.isDouble())
        return std::nullopt;
    // 3.0 gives 3, while 2.5 differs from its floor and gives nothing. Above 2^53 a double skips
    // whole numbers, so the value could differ from the one in the file. The limit also keeps the
    // cast to qint64 in range.
    const double number = value.toDouble();
    if (std::floor(number) != number || std::abs(number) > 9007199254740992.0) // 2^53
        return std::nullopt;
    return qint64(number);
}

// The plan's search is written and read here only.
void addSearch(QJsonObject &json, const SearchSettings &search)
{
    // The result is used without a test for the end, so every FileForm a search can hold needs a
    // row in forms.
    const auto form = std::find_if(std::begin(forms), std::end(forms),
                                   [&](const auto &named) { return named.form == search.form; });
    json.insert(QStringLiteral("find"), search.find);
    json.insert(QStringLiteral("with"), search.with);
    json.insert(QStringLiteral("kind"), search.regex ? QStringLiteral("regex") : QStringLiteral("text"));
    json.insert(QStringLiteral("case_sensitive"), search.caseSensitive);
    json.insert(QStringLiteral("form"), QLatin1String(form->name));
    // Written only when on, so that a plan without them reads the same to versions before them.
    if (search.wholeWords)
        json.insert(QStringLiteral("whole_words"), true);
    if (search.keepCase)
        json.insert(QStringLiteral("keep_case"), true);
}

// What is wrong with the plan's search, or nothing.
QString searchProblem(const QJsonObject &json, qint64 planVersion, SearchSettings &search)
{
    // Pairs each key with the field it fills, so that both texts get the same check and the
    // message can name the key.
    for (const auto &[key, text] : {std::pair{"find", &search.find}, std::pair{"with", &search.with}}) {
        if (!json.value(QLatin1String(key)).isString())
            return CommandLineText::tr("\"%1\" is missing or not text").arg(QLatin1String(key));
        *text = json.value(QLatin1String(key)).toString();
    }
    // An empty "with" passes, since replacing by nothing deletes the occurrences; an empty "find"
    // has nothing to look for.
    if (search.find.isEmpty())
        return CommandLineText::tr("\"find\" is empty");
    if (!json.value(QLatin1String("case_sensitive")).isBool())
        return CommandLineText::tr("\"case_sensitive\" is missing or not true or false");
    search.caseSensitive = json.value(QLatin1String("case_sensitive")).toBool();
    // A plan of version 1 has no "kind", so regex stays as the caller's SearchSettings had it.
    // From version 2 on a missing "kind" reads as an empty string and is refused.
    if (planVersion >= 2) {
        const QString kind = json.value(QLatin1String("kind")).toString();
        if (kind != QLatin1String("text") && kind != QLatin1String("regex"))
            return CommandLineText::tr("\"kind\" is not one of \"text\" and \"regex\"");
        search.regex = kind == QLatin1String("regex");
    }
    // A form that is missing or not text reads as an empty string, matches no row and gets the
    // same message as an unknown name.
    const QString form = json.value(QLatin1String("form")).toString();
    const auto known = std::find_if(std::begin(forms), std::end(forms),
                                    [&](const auto &named) { return form == QLatin1String(named.name); });
    if (known == std::end(forms))
        return CommandLineText::tr("\"form\" is not one of \"rewritten\", \"keep-format\" and "
                                   "\"keep-format=utf8-fallback\"");
    search.form = known->form;
    // A plan made before these switches has neither.
    for (const auto &[key, flag] :
         {std::pair{"whole_words", &search.wholeWords}, std::pair{"keep_case", &search.keepCase}}) {
        // Absent is accepted and becomes false through toBool; present with another type, such as
        // "yes" or 1, is refused.
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isBool())
            return CommandLineText::tr("\"%1\" is not true or false").arg(QLatin1String(key));
        *flag = value.toBool();
    }
    // Has to stay last, since TextSearch judges the search as a whole and needs every field above
    // filled in. An empty answer passes through midSentence unchanged.
    return midSentence(TextSearch(search).problem());
}

// How the previewed files were taken, written and read here only; each key is named as the option
// that asks for it.
QJsonObject selectionJson(const FileSelection &selection)
{
    return {
        {QStringLiteral("exclude"), QJsonArray::fromStringList(selection.excludedFiles)},
        {QStringLiteral("exclude_dir"), QJsonArray::fromStringList(selection.excludedFolders)},
        {QStringLiteral("include_vcs"), selection.versionControl},
        {QStringLiteral("gitignore"), selection.gitIgnored},
        {QStringLiteral("max_filesize"), selection.maxFileSize},
    };
}

// What is wrong with the plan's selection, or nothing. A plan made before it was recorded took
// every file of its listed folders.
QString selectionProblem(const QJsonValue &value, FileSelection &selection)
{
    // Also the result for a plan without "selection". When there is one, both flags and the size
    // are required and overwrite what is set here.
    selection = {.versionControl = true};
    if (value.isUndefined())
        return {};
    // toObject gives an empty object for any other type, so the test on the next line has to look
    // at value itself.
    const QJsonObject json = value.toObject();
    if (!value.isObject())
        return CommandLineText::tr("\"selection\" is not an object");
    for (const auto &[key, globs] : {std::pair{"exclude", &selection.excludedFiles},
                                     std::pair{"exclude_dir", &selection.excludedFolders}}) {
        // Both lists are required but may be empty. All items are checked before the first is
        // appended, as toString would turn a number into an empty glob.
        const QJsonValue list = json.value(QLatin1String(key));
        const QJsonArray items = list.toArray();
        if (!list.isArray() ||
            std::any_of(items.begin(), items.end(), [](const QJsonValue &item) { return !item.isString(); }))
            return CommandLineText::tr("\"selection\": \"%1\" is missing or not a list of texts")
                .arg(QLatin1String(key));
        for (const QJsonValue &item : items)
            globs->append(item.toString());
    }
    for (const auto &[key, flag] : {std::pair{"include_vcs", &selection.versionControl},
                                    std::pair{"gitignore", &selection.gitIgnored}}) {
        if (!json.value(QLatin1String(key)).isBool())
            return CommandLineText::tr("\"selection\": \"%1\" is missing or not true or false")
                .arg(QLatin1String(key));
        *flag = json.value(QLatin1String(key)).toBool();
    }
    // -1 is the lowest size taken; -2, 1.5 and a missing key are all refused with the same
    // message.
    const std::optional<qint64> size = wholeNumber(json.value(QLatin1String("max_filesize")));
    if (!size || *size < -1)
        return CommandLineText::tr("\"selection\": \"max_filesize\" is not a whole number from -1");
    selection.maxFileSize = *size;
    return {};
}

// What is wrong with one entry of files, or nothing.
QString fileProblem(const QJsonValue &value, PlannedFile &file)
{
    // The messages have no subject of their own, because PlanFromJson puts the entry before them:
    // "files[2]: is not an object".
    if (!value.isObject())
        return CommandLineText::tr("is not an object");
    const QJsonObject json = value.toObject();
    if (!json.value(QLatin1String("path")).isString())
        return CommandLineText::tr("\"path\" is missing or not text");
    file.path = json.value(QLatin1String("path")).toString();
    // A relative path would mean another file when the plan is read from another working
    // directory.
    if (!QDir::isAbsolutePath(file.path))
        return CommandLineText::tr("\"path\" is not absolute");
    const QString hash = json.value(QLatin1String("sha256")).toString();
    // fromHex skips characters that are not hexadecimal, so its result alone proves little. With
    // one "g" among 64 characters, the other 63 digits still make 32 bytes, and the comparison
    // with the digits written back is what catches it. Upper case digits are accepted.
    file.sha256 = QByteArray::fromHex(hash.toLatin1());
    if (hash.size() != 64 || file.sha256.size() != 32 || file.sha256.toHex() != hash.toLower().toLatin1())
        return CommandLineText::tr("\"sha256\" is not 64 hexadecimal digits");
    const std::optional<qint64> occurrences = wholeNumber(json.value(QLatin1String("occurrences")));
    // A file without occurrences has no place in a plan. The check also keeps the highest ordinal,
    // occurrences - 1, from falling below 0.
    if (!occurrences || *occurrences < 1)
        return CommandLineText::tr("\"occurrences\" is not a whole number above 0");
    file.occurrences = *occurrences;
    const QJsonValue leftOut = json.value(QLatin1String("left_out"));
    if (!leftOut.isArray())
        return CommandLineText::tr("\"left_out\" is missing or not a list");
    for (const QJsonValue &ordinal : leftOut.toArray()) {
        const std::optional<qint64> number = wholeNumber(ordinal);
        if (!number || *number < 0)
            return CommandLineText::tr("\"left_out\" holds something other than an ordinal (a whole "
                                       "number from 0)");
        // Equal counts as out of order, so leftOut holds no duplicates. With 3 occurrences, [0, 2]
        // passes, [2, 2] fails here and [3] fails at the next check.
        if (!file.leftOut.isEmpty() && *number <= file.leftOut.constLast())
            return CommandLineText::tr("\"left_out\" is not in ascending order");
        if (*number >= file.occurrences)
            return CommandLineText::tr("\"left_out\" holds %1, but the occurrences are numbered 0 to %2")
                .arg(*number)
                .arg(file.occurrences - 1);
        file.leftOut.append(*number);
    }
    return {};
}

} // namespace

// The entries keep the order of plan.files, so files[2] in a message of PlanFromJson is the third
// file of the plan written here.
QByteArray PlanJson(const ReplacePlan &plan)
{
    QJsonArray files;
    for (const PlannedFile &file : plan.files) {
        QJsonArray leftOut;
        // The cast picks one constructor of QJsonValue; on some platforms qsizetype is a type that
        // would fit several of them equally well.
        for (const qsizetype ordinal : file.leftOut)
            leftOut.append(qint64(ordinal));
        // JSON has no type for raw bytes, so the hash is written as hexadecimal digits.
        // fileProblem takes exactly 64 of them, so sha256 must hold 32 bytes here.
        files.append(QJsonObject{
            {QStringLiteral("path"), file.path},
            {QStringLiteral("sha256"), QString::fromLatin1(file.sha256.toHex())},
            {QStringLiteral("occurrences"), qint64(file.occurrences)},
            {QStringLiteral("left_out"), leftOut},
        });
    }
    // The current version is written even for a plain text search. QJsonObject sorts its keys, so
    // the order of the inserts does not show in the file.
    QJsonObject json{{QStringLiteral("quorvel_plan"), version}};
    addSearch(json, plan.search);
    json.insert(QStringLiteral("selection"), selectionJson(plan.selection));
    json.insert(QStringLiteral("files"), files);
    return QJsonDocument(json).toJson();
}

std::variant<ReplacePlan, QString> PlanFromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return CommandLineText::tr("it is not JSON (%1, at character %2)")
            .arg(error.errorString())
            .arg(error.offset);
    // For a list at the top level this is an empty object, and the missing version then leads to
    // the same answer as in any other JSON that is no plan.
    const QJsonObject object = document.object();
    const QJsonValue given = object.value(QLatin1String("quorvel_plan"));
    if (!document.isObject() || given.isUndefined())
        return CommandLineText::tr("it has no \"quorvel_plan\" version, so it is no plan");
    // Checked before the rest, because the version decides which keys are required. A plan of
    // version 3 is refused here rather than read in part. The message shows the value as given, so
    // that 2.5 is named as 2.5.
    const std::optional<qint64> planVersion = wholeNumber(given);
    if (!planVersion || *planVersion < 1 || *planVersion > version)
        return CommandLineText::tr("it is of format version %1; this quorvel reads versions 1 to %2")
            .arg(given.toVariant().toString(), QString::number(version));
    ReplacePlan plan;
    if (const QString problem = searchProblem(object, *planVersion, plan.search); !problem.isEmpty())
        return problem;
    // A missing "selection" arrives as an undefined value, which selectionProblem accepts.
    if (const QString problem = selectionProblem(object.value(QLatin1String("selection")), plan.selection);
        !problem.isEmpty())
        return problem;
    if (!object.value(QLatin1String("files")).isArray())
        return CommandLineText::tr("\"files\" is missing or not a list");
    QHash<QString, qsizetype> seen; // pathKey -> entry
    for (const QJsonValue &entry : object.value(QLatin1String("files")).toArray()) {
        PlannedFile file;
        // Equals the entry's position in the JSON list, since each good entry is appended and the
        // first bad one ends the reading.
        const qsizetype index = plan.files.size();
        QString problem = fileProblem(entry, file);
        // Looked up only once fileProblem has passed, as file.path may not be set before that.
        // Paths are compared by pathKey, so two spellings with the same key count as one file.
        if (problem.isEmpty() && seen.contains(pathKey(file.path)))
            problem = CommandLineText::tr("\"path\" is the path of files[%1] too")
                          .arg(seen.value(pathKey(file.path)));
        if (!problem.isEmpty())
            return CommandLineText::tr("files[%1]: %2").arg(index).arg(problem);
        // Entered after the check, or each file would be reported as a duplicate of itself.
        seen.insert(pathKey(file.path), index);
        plan.files.append(file);
    }
    return plan;
}
