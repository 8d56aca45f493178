#pragma once

#include "platform/system/RegistryReader.h"

#include <QDateTime>
#include <QHash>

// Registry values from an INI file: the section is the key path, the entry the value name, the
// value decimal or 0x-prefixed hexadecimal. Anything else that is there counts as the wrong type.
// The file is parsed again whenever its modification time or size changes, so an edit reaches
// a running program; a missing file holds no values.
class RegistryFile final : public RegistryReader
{
public:
    explicit RegistryFile(QString path);

    const QString &Path() const { return FPath; }
    RegistryDword ReadDword(const QString &key, const QString &name) override;

private:
    void ReloadIfChanged();

    QString FPath;
    bool FLoaded = false;
    QDateTime FModified;
    qint64 FSize = -1;
    QHash<QString, RegistryDword> FValues;
};
