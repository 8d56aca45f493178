/*
 * Serves registry values from an INI file kept parsed in a hash. Each read first compares the
 * file's time and size with those of the last parse. Stored and requested paths both go through
 * RegistryValuePath, so they meet whatever their letter case or extra backslashes.
 */
#include "platform/system/RegistryFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

RegistryDword parseDword(QStringView text)
{
    const bool hex = text.startsWith(u"0x", Qt::CaseInsensitive);
    bool ok = false;
    // "0x1F" gives 31; no digits, or a number above 4294967295, clears ok.
    const uint value = (hex ? text.mid(2) : text).toUInt(&ok, hex ? 16 : 10);
    return ok ? RegistryDword{RegistryDword::Status::Found, value}
              : RegistryDword{RegistryDword::Status::WrongType};
}

} // namespace

RegistryFile::RegistryFile(QString path) : FPath(std::move(path)) {}

RegistryDword RegistryFile::ReadDword(const QString &key, const QString &name)
{
    ReloadIfChanged();
    // An absent path yields a default RegistryDword, whose status is Missing.
    return FValues.value(RegistryValuePath(key, name));
}

void RegistryFile::ReloadIfChanged()
{
    const QFileInfo info(FPath);
    const QDateTime modified = info.lastModified();
    if (FLoaded && modified == FModified && info.size() == FSize)
        return;
    // Noted before opening: a file that cannot be opened leaves no values and is tried again once
    // its time or size differs.
    FLoaded = true;
    FModified = modified;
    FSize = info.size();
    FValues.clear();

    QFile file(FPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    QString section;
    QString line;
    while (in.readLineInto(&line)) {
        const QStringView text = QStringView(line).trimmed();
        if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#'))
            continue;
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            section = text.sliced(1, text.size() - 2).trimmed().toString();
            continue;
        }
        const qsizetype equals = text.indexOf(u'=');
        // Skips lines without "=" or without a name; of duplicate entries the last wins.
        if (equals > 0)
            FValues.insert(RegistryValuePath(section, text.first(equals).trimmed().toString()),
                           parseDword(text.sliced(equals + 1).trimmed()));
    }
}
