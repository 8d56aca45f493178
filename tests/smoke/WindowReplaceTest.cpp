// Drives the finished window on a real display as a user would: types the texts, adds a folder
// and a file through the buttons (the dialogs answered by the test), presses Replace and checks the
// files on disk.
#include "support/Hex.h"
#include "support/TempTree.h"
#include "support/WindowFixture.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

class WindowReplace : public WindowTest
{
};

TEST_F(WindowReplace, ReplaceThroughTheWindowRewritesTheMatchingFiles)
{
    TempTree tree;
    tree.write("folder/a.txt", "One Colour\ntwo colours\n");
    tree.write("folder/b.log", "colour\n");
    tree.write("folder/sub/c.txt", "colour\n");
    tree.write("other/d.log", "no match here\n");
    tree.write("other/e.log", "COLOUR\n");
    Dialogs->Folders << QStringList{tree.path("folder")};
    Dialogs->Files << QStringList{tree.path("other/d.log"), tree.path("other/e.log")};

    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Click(Form->AddFoldersButton());
    Click(Form->AddFilesButton());
    ASSERT_EQ(Items(Form->FolderList()), QStringList{tree.path("folder")});
    ASSERT_EQ(Items(Form->FileList()).size(), 2);
    QTest::keyClicks(Form->FindBox(), "colour");
    QTest::keyClicks(Form->WithBox(), "color");
    Click(Form->ReplaceButton());
    AwaitRun();

    EXPECT_EQ(hexBytes(tree.read("folder/a.txt")), hexBytes("\xEF\xBB\xBFOne color\r\ntwo colors\r\n"));
    EXPECT_EQ(hexBytes(tree.read("folder/b.log")), hexBytes("colour\n"));
    EXPECT_EQ(hexBytes(tree.read("folder/sub/c.txt")), hexBytes("colour\n"));
    EXPECT_EQ(hexBytes(tree.read("other/d.log")), hexBytes("no match here\n"));
    EXPECT_EQ(hexBytes(tree.read("other/e.log")), hexBytes("\xEF\xBB\xBF"
                                                           "color\r\n"));
}

} // namespace
