/*
 * Feeds small INI texts to RegistryFile and checks what ReadDword makes of them. The fixture owns
 * a temporary folder and the path of one file in it, which Write replaces as a whole. One test
 * covers parsing and lookup in a single text; the other keeps one RegistryFile alive while the
 * file appears, changes and disappears.
 */
#include "platform/system/RegistryFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Status = RegistryDword::Status;

class RegistryFileTest : public testing::Test
{
protected:
    void Write(const QByteArray &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        // Each write gets a later time stamp, as an edit a second later would.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The counter keeps stamps apart even when two writes fall within the same second: the
        // first is set one second ahead of the clock, the second two.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(++writes),
                                     QFileDevice::FileModificationTime));
    }

    QTemporaryDir dir;
    // Initialised from dir, so it has to stay declared after it.
    QString path = dir.filePath(QStringLiteral("registry.ini"));
    int writes = 0;
};

struct ValueCase
{
    const char *key;
    const char *name;
    RegistryDword expected;
};

TEST_F(RegistryFileTest, ParsesSectionsAsKeysAndEntriesAsValues)
{
    // The first section name ends in a backslash and the second does not, and the last two lines
    // end in CR LF; neither difference may affect a lookup.
    Write("; forced theme\n"
          "[Software\\Microsoft\\Windows\\DWM\\]\n"
          "AccentColor = 0xFFD77800\n"
          "Decimal=14120960\n"
          "Word=dark\n"
          "Negative=-1\n"
          "TooLarge=0x100000000\n"
          "Empty=\n"
          "\n"
          "[Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize]\r\n"
          "AppsUseLightTheme=0\r\n");
    RegistryFile file(path);
    // Keys and names match without regard to case or a trailing backslash. Decimal and hexadecimal
    // are both read: 14120960 is 0xD77800. 0x100000000 is one more than 32 bits hold, so it is
    // WrongType, as are a negative number, a word and an empty value. A name is looked up in its
    // own section only: AccentColor is Missing under Personalize.
    const ValueCase cases[] = {
        {"Software\\Microsoft\\Windows\\DWM\\", "AccentColor", {Status::Found, 0xFFD77800}},
        {"software\\microsoft\\windows\\dwm", "ACCENTCOLOR", {Status::Found, 0xFFD77800}},
        {"Software\\Microsoft\\Windows\\DWM\\", "Decimal", {Status::Found, 0xD77800}},
        {"Software\\Microsoft\\Windows\\DWM\\", "Word", {Status::WrongType}},
        {"Software\\Microsoft\\Windows\\DWM\\", "Negative", {Status::WrongType}},
        {"Software\\Microsoft\\Windows\\DWM\\", "TooLarge", {Status::WrongType}},
        {"Software\\Microsoft\\Windows\\DWM\\", "Empty", {Status::WrongType}},
        {"Software\\Microsoft\\Windows\\DWM\\", "Absent", {Status::Missing}},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize\\",
         "AppsUseLightTheme",
         {Status::Found, 0}},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize\\",
         "AccentColor",
         {Status::Missing}},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.name);
        const RegistryDword read = file.ReadDword(QString::fromUtf8(c.key), QString::fromUtf8(c.name));
        EXPECT_EQ(read.status, c.expected.status);
        // Compared for failed reads as well, so those must leave the value at its default.
        EXPECT_EQ(read.value, c.expected.value);
    }
}

TEST_F(RegistryFileTest, ReadsAgainWhenTheFileChanges)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize\\");
    const QString name = QStringLiteral("AppsUseLightTheme");
    // Created before the file exists and used throughout, so each answer below depends on this
    // object noticing the change.
    RegistryFile file(path);
    EXPECT_EQ(file.ReadDword(key, name).status, Status::Missing); // no file yet

    Write("[Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize]\nAppsUseLightTheme=1\n");
    EXPECT_EQ(file.ReadDword(key, name), (RegistryDword{Status::Found, 1}));

    Write("[Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize]\nAppsUseLightTheme=0\n");
    EXPECT_EQ(file.ReadDword(key, name), (RegistryDword{Status::Found, 0}));

    ASSERT_TRUE(QFile::remove(path));
    // The 0 read before the removal must not be served from memory.
    EXPECT_EQ(file.ReadDword(key, name).status, Status::Missing);
}

} // namespace
