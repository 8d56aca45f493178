// Drives the finished window on a real display as a user would: types the texts, adds a folder
// and a file through the buttons (the dialogs answered by the test), presses Replace and checks the
// files on disk.
#include "../app/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

void Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

class WindowReplace : public WindowTest
{
};

TEST_F(WindowReplace, ReplaceThroughTheWindowRewritesTheMatchingFiles)
{
    QTemporaryDir fixture;
    ASSERT_TRUE(fixture.isValid());
    const QDir dir(fixture.path());
    ASSERT_TRUE(dir.mkdir("folder") && dir.mkdir("folder/sub") && dir.mkdir("other"));
    Write(dir.filePath("folder/a.txt"), "One Colour\ntwo colours\n");
    Write(dir.filePath("folder/b.log"), "colour\n");
    Write(dir.filePath("folder/sub/c.txt"), "colour\n");
    Write(dir.filePath("other/d.log"), "no match here\n");
    Write(dir.filePath("other/e.log"), "COLOUR\n");
    Dialogs->Folders << QStringList{dir.filePath("folder")};
    Dialogs->Files << QStringList{dir.filePath("other/d.log"), dir.filePath("other/e.log")};

    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Click(Form->CButton2);
    Click(Form->CButton3);
    ASSERT_EQ(Items(Form->List_Folders), QStringList{dir.filePath("folder")});
    ASSERT_EQ(Items(Form->List_Files).size(), 2);
    QTest::keyClicks(Form->R_From, "colour");
    QTest::keyClicks(Form->R_To, "color");
    Click(Form->CButton1);

    EXPECT_EQ(Read(dir.filePath("folder/a.txt")).toHex(' '),
              QByteArray("\xEF\xBB\xBFOne color\r\ntwo colors\r\n").toHex(' '));
    EXPECT_EQ(Read(dir.filePath("folder/b.log")).toHex(' '), QByteArray("colour\n").toHex(' '));
    EXPECT_EQ(Read(dir.filePath("folder/sub/c.txt")).toHex(' '), QByteArray("colour\n").toHex(' '));
    EXPECT_EQ(Read(dir.filePath("other/d.log")).toHex(' '), QByteArray("no match here\n").toHex(' '));
    EXPECT_EQ(Read(dir.filePath("other/e.log")).toHex(' '), QByteArray("\xEF\xBB\xBF"
                                                                       "color\r\n")
                                                                .toHex(' '));
}

} // namespace
