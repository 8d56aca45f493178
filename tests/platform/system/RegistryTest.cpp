/*
 * Checks how key and name are joined into one path, and that a file named by an environment
 * variable is consulted before the system's settings.
 */
#include "platform/system/Registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Status = RegistryDword::Status;

TEST(Registry, PathsAreCanonical)
{
    EXPECT_EQ(RegistryValuePath(QStringLiteral("Software\\Microsoft\\Windows\\DWM\\"),
                                QStringLiteral("AccentColor")),
              QStringLiteral("software\\microsoft\\windows\\dwm\\accentcolor"));
    // A leading backslash is dropped and a doubled one becomes single.
    EXPECT_EQ(RegistryValuePath(QStringLiteral("\\Software\\\\DWM"), QStringLiteral("X")),
              QStringLiteral("software\\dwm\\x"));
}

TEST(Registry, TheFileNamedInTheEnvironmentComesBeforeTheSystem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Software\\Test]\nValue=7\n");
    // Flushes the text to disk before the registry reads it.
    file.close();
    qputenv("QUORVEL_REGISTRY", path.toLocal8Bit());

    const QString key = QStringLiteral("Software\\Test");
    const QString name = QStringLiteral("Value");
    Registry registry;
    EXPECT_EQ(registry.ReadDword(key, name), (RegistryDword{Status::Found, 7}));

    // The same object has to stop using the file, so the variable counts beyond construction.
    // Clearing it also keeps it from later tests in this process.
    qunsetenv("QUORVEL_REGISTRY");
    // The system's settings hold no such value.
    EXPECT_EQ(registry.ReadDword(key, name).status, Status::Missing);
}

} // namespace
