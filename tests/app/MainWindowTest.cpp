#include "app/CheckBoxCaption.h"
#include "app/Tag.h"
#include "fluent/Tooltip.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class MainWindowTest : public WindowTest
{
protected:
    // Puts items straight into the list, past the window's add commands, so no duplicate check
    // applies and no tooltip is set. The numbers in `selected` count from the top of the list, not
    // from the first new item, so they match `items` only when the list was empty; a row beyond
    // the end would dereference null.
    void Fill(QListWidget *list, const QStringList &items, std::initializer_list<int> selected = {})
    {
        list->addItems(items);
        for (int row : selected)
            list->item(row)->setSelected(true);
    }
};

// What is checked is a lower bound: the starting size equals the minimum, and no maximum is
// asserted. ALargerWindowGivesTheListsTheRoom depends on the window being able to grow.
TEST_F(MainWindowTest, WindowIsFixedSizeWithMinimiseButNoMaximiseAndCentred)
{
    EXPECT_EQ(Form->windowTitle(), "Quorvel - Text Replacement Tool");
    EXPECT_EQ(Form->size(), QSize(594, 505));
    EXPECT_EQ(Form->minimumSize(), QSize(594, 505)) << "the stored size is the smallest";
    const Qt::WindowFlags flags = Form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Odd sizes leave the centres a pixel apart.
    EXPECT_LE((Form->geometry().center() - Form->screen()->availableGeometry().center()).manhattanLength(),
              2);
}

TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThemWithTheirTextsAndFonts)
{
    // One control with its designed place and look. `pixelHeight` is compared only when `family`
    // is not empty, so the 0 in the other rows is never looked at.
    struct Row
    {
        QWidget *control;
        QRect geometry;
        QString text;
        QString family;
        int pixelHeight;
    };
    // Reduces a control to one comparable string according to its class. An edit gives its content
    // and its placeholder joined by a bar, so "|Text Here" means an empty box with a hint, and
    // "*.txt,*.text|Extensions" a box that starts filled. A control of another class, such as a
    // list or a check box, gives an empty string.
    const auto text = [](QWidget *w) {
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text() + "|" + edit->placeholderText();
        if (auto *button = qobject_cast<CButton *>(w))
            return button->Text();
        return QString();
    };
    const TForm1 &f = *Form;
    const Row rows[] = {
        {f.FoldersCaption(), {32, 56, 112, 21}, "Folders to check", "Segoe UI", 16},
        {f.FilesCaption(), {32, 224, 92, 21}, "Files to check", "Segoe UI", 16},
        {f.MaskCaption(), {360, 56, 101, 21}, "File Extensions", "Segoe UI", 16},
        {f.FindCaption(), {360, 144, 87, 21}, "Replace Text:", "Segoe UI", 16},
        {f.WithCaption(), {360, 226, 94, 21}, "Replace With:", "Segoe UI", 16},
        {f.CaseSensitiveCaption(), {383, 358, 82, 17}, "Case Sensitive", "Segoe UI", 13},
        // Its text at 359, 380, 227 x 36, with room for its focus ring around it.
        {f.NoticeLine(), {356, 377, 233, 42}, f.NoticeLine()->text(), "Segoe UI", 12},
        {f.RecursiveCaption(), {56, 382, 102, 17}, "Recursive Folders", "Segoe UI", 13},
        {f.MaskBox(), {360, 96, 121, 24}, "*.txt,*.text|Extensions", "Tahoma", 16},
        {f.FolderList(), {32, 81, 225, 129}, "", "Segoe UI", 13},
        {f.TitleBar(), {0, 0, 594, 22}, "", "", 0},
        {f.FileList(), {32, 249, 225, 129}, "", "Segoe UI", 13},
        {f.FindBox(), {360, 169, 121, 24}, "|Text Here", "Tahoma", 16},
        {f.WithBox(), {360, 251, 121, 24}, "|Text Here", "Tahoma", 16},
        {f.ReplaceButton(), {359, 314, 121, 40}, "Replace", "", 0},
        {f.AddFoldersButton(), {263, 81, 26, 26}, "", "", 0},
        {f.AddFilesButton(), {263, 249, 26, 26}, "", "", 0},
        {f.DeleteFoldersButton(), {263, 113, 26, 26}, "", "", 0},
        {f.DeleteFilesButton(), {263, 281, 26, 26}, "", "", 0},
        {f.CaseSensitiveBox(), {359, 360, 122, 17}, "", "", 0},
        {f.RecursiveBox(), {32, 384, 122, 17}, "", "", 0},
        {f.PreviewButton(), {488, 314, 98, 40}, "Preview", "", 0},
        {f.GitIgnoredBox(), {32, 406, 122, 17}, "", "", 0},
        {f.GitIgnoredCaption(), {56, 404, 130, 17}, "Skip what git ignores", "Segoe UI", 13},
        {f.KeepFormBox(), {32, 428, 122, 17}, "", "", 0},
        {f.KeepFormCaption(), {56, 426, 180, 17}, "Keep encoding and line breaks", "Segoe UI", 13},
        {f.Utf8FallbackBox(), {56, 450, 122, 17}, "", "", 0},
        {f.Utf8FallbackCaption(),
         {80, 448, 200, 17},
         "UTF-8 where the code page falls short",
         "Segoe UI",
         13},
        {f.WholeWordsBox(), {359, 424, 122, 17}, "", "", 0},
        {f.WholeWordsCaption(), {383, 422, 100, 17}, "Whole words only", "Segoe UI", 13},
        {f.KeepCaseBox(), {359, 444, 122, 17}, "", "", 0},
        {f.KeepCaseCaption(), {383, 442, 100, 17}, "Keep letter case", "Segoe UI", 13},
        {f.RegexBox(), {359, 199, 122, 17}, "", "", 0},
        {f.RegexCaption(), {383, 197, 110, 17}, "Regular expression", "Segoe UI", 13},
        {f.ExcludeCaption(), {32, 478, 50, 17}, "Exclude", "Segoe UI", 13},
        {f.ExcludeBox(), {88, 474, 169, 24}, "|node_modules/, *.min.js", "Tahoma", 16},
        {f.SizeLimitCaption(), {359, 478, 90, 17}, "Skip files over", "Segoe UI", 13},
        {f.SizeLimitBox(), {455, 474, 90, 24}, "|no limit", "Tahoma", 16},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        // Geometry is relative to the parent, so the table's coordinates are window coordinates
        // only if each control is a direct child of the window.
        EXPECT_EQ(row.control->parentWidget(), Form.get());
        // A label grows to its text when the substitute font is wider than the designed one.
        const auto *label = qobject_cast<QLabel *>(row.control);
        // Only the width may grow: a caption designed 112 wide whose text needs 118 is expected at
        // 118, with the same left, top and height. The notice is left out because its width is
        // fixed and its text has to fit into it.
        QRect expected = row.geometry;
        if (label && label != f.NoticeLine())
            expected.setWidth(std::max(expected.width(), label->sizeHint().width()));
        EXPECT_EQ(row.control->geometry(), expected);
        EXPECT_EQ(text(row.control), row.text);
        // An empty family: the control keeps the window's font, or draws with fonts of its own.
        if (!row.family.isEmpty()) {
            EXPECT_EQ(row.control->font().family(), row.family);
            EXPECT_EQ(row.control->font().pixelSize(), row.pixelHeight);
        }
    }
    // contentsRect is in the label's own coordinates, hence the shift by its position. A margin of
    // 3 on each side turns 356, 377, 233 x 42 into 359, 380, 227 x 36.
    EXPECT_EQ(f.NoticeLine()->contentsRect().translated(f.NoticeLine()->pos()), QRect(359, 380, 227, 36));
    // The notice's row in the table takes its expected text from the label itself, so it is this
    // check that requires the line to start with some text.
    EXPECT_FALSE(f.NoticeLine()->text().isEmpty());
    EXPECT_TRUE(f.NoticeLine()->alignment().testFlag(Qt::AlignRight));
    EXPECT_FALSE(f.CaseSensitiveBox()->isChecked());
    EXPECT_FALSE(f.RecursiveBox()->isChecked());
    for (QLineEdit *edit : {f.MaskBox(), f.FindBox(), f.WithBox(), f.ExcludeBox(), f.SizeLimitBox()})
        EXPECT_FALSE(edit->hasFrame());
}

// Down the left column, each list followed by its buttons, then down the right one to the notice.
TEST_F(MainWindowTest, TabWalksTheControlsInLayoutOrder)
{
    // The order is written out by hand because it cannot be derived from positions alone: the
    // check boxes under the folder and file lists come before the right column's first edit, and
    // the notice comes before the two boxes below it.
    const QList<QWidget *> expected = {
        Form->FolderList(),      Form->AddFoldersButton(), Form->DeleteFoldersButton(),
        Form->FileList(),        Form->AddFilesButton(),   Form->DeleteFilesButton(),
        Form->RecursiveBox(),    Form->GitIgnoredBox(),    Form->KeepFormBox(),
        Form->Utf8FallbackBox(), Form->ExcludeBox(),       Form->MaskBox(),
        Form->FindBox(),         Form->RegexBox(),         Form->WithBox(),
        Form->ReplaceButton(),   Form->PreviewButton(),    Form->CaseSensitiveBox(),
        Form->NoticeLine(),      Form->WholeWordsBox(),    Form->KeepCaseBox(),
        Form->SizeLimitBox()};
    QList<QWidget *> order;
    QWidget *w = Form.get();
    // The focus chain is a ring through the window and its descendants, so the walk ends when it
    // is back at the window. It also passes labels and other widgets that Tab skips; the policy
    // test drops these, along with widgets that take focus by click only.
    while ((w = w->nextInFocusChain()) != Form.get())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
    EXPECT_EQ(order, expected);

    Form->show();
    // focusWidget reports a widget only within the active window, so activation is forced here
    // rather than left to the window system.
    QApplication::setActiveWindow(Form.get());
    EXPECT_EQ(QApplication::focusWidget(), Form->FolderList()) << "the walk starts at the top left";
}

// What a screen reader finds walking the window's accessibility tree: the window as a frame, its
// title bar's buttons, and every control by role and by name, from its caption where it has one;
// the ones that act can be pressed through their action.
TEST_F(MainWindowTest, AssistiveTechnologySeesEachControlByRoleAndName)
{
    // What is compared of a node. The defaulted operator== takes all three fields, so a control
    // with the right role and name still fails to match if it can be pressed when it should not,
    // or the reverse.
    struct Seen
    {
        QAccessible::Role role;
        QString name;
        bool pressable;
        bool operator==(const Seen &) const = default;
    };
    QList<Seen> tree;
    // A queue of nodes still to visit: taking from the front and appending children at the back
    // walks the tree level by level.
    QList<QAccessibleInterface *> open = {QAccessible::queryAccessibleInterface(Form.get())};
    while (!open.isEmpty()) {
        QAccessibleInterface *node = open.takeFirst();
        // Caption labels are left out, since their texts are expected as the names of the controls
        // they describe. The notice is static text too but carries information of its own, so it
        // is let through by identity. Children of a skipped node are still queued below.
        if (node->role() != QAccessible::StaticText || node->object() == Form->NoticeLine()) {
            // A node that offers no actions may return null here, which counts as not pressable.
            const QAccessibleActionInterface *actions = node->actionInterface();
            tree.append(
                {node->role(), node->text(QAccessible::Name),
                 actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction())});
        }
        for (int i = 0; i < node->childCount(); ++i)
            open.append(node->child(i));
    }
    const Seen expected[] = {
        {QAccessible::Window, "Quorvel - Text Replacement Tool", false},
        {QAccessible::Grouping, "Quorvel - Text Replacement Tool", false},
        {QAccessible::Button, "Minimize", true},
        {QAccessible::Button, "Close", true},
        {QAccessible::Button, "Replace", true},
        {QAccessible::Button, "Add folders", true},
        {QAccessible::Button, "Add files", true},
        {QAccessible::Button, "Remove selected folders", true},
        {QAccessible::Button, "Remove selected files", true},
        {QAccessible::EditableText, "File Extensions", false},
        {QAccessible::EditableText, "Replace Text:", false},
        {QAccessible::EditableText, "Replace With:", false},
        {QAccessible::List, "Folders to check", false},
        {QAccessible::List, "Files to check", false},
        {QAccessible::CheckBox, "Case Sensitive", false},
        {QAccessible::CheckBox, "Recursive Folders", false},
        {QAccessible::StaticText, Form->NoticeLine()->Notice(), false},
    };
    // Each expected entry must occur somewhere in the tree, in no particular order. Nodes beyond
    // the list do not fail this loop; they are only held to the name check that follows.
    for (const Seen &control : expected)
        EXPECT_TRUE(tree.contains(control)) << control.name.toStdString() << " (role " << control.role << ")";
    EXPECT_FALSE(std::any_of(tree.begin(), tree.end(), [](const Seen &node) {
        return node.name.isEmpty() && node.role != QAccessible::ScrollBar && node.role != QAccessible::Client;
    })) << "every control has a name";

    QAccessibleInterface *replace = QAccessible::queryAccessibleInterface(Form->ReplaceButton());
    // The spy has to be connected before the action runs, or the click would go uncounted.
    QSignalSpy clicks(Form->ReplaceButton(), &CButton::OnClick);
    replace->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.size(), 1);
    // The press reached the real Replace command, so its run is waited out before the fixture
    // takes the window down.
    AwaitRun();
}

// A screen reader reads the whole notice, also when the line has room for only part of it. (That
// it hears of each new notice needs a listening screen reader: tests/smoke/accessibility.py.)
TEST_F(MainWindowTest, AssistiveTechnologyReadsTheWholeNotice)
{
    // The 80 letters without a space make the notice longer than the line can hold, which is the
    // case this test is about.
    const QString notice = "Changed 1 of 1,000 files; 3 warnings, among them " + QString(80, u'x');
    Form->NoticeLine()->SetNotice(notice, {}, true);
    ASSERT_NE(Form->NoticeLine()->text().remove(u'\n'), notice) << "the line shows only part of it";
    // This one interface is kept across both SetNotice calls, so its name and its action list have
    // to be worked out when asked for, not when it was created.
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(Form->NoticeLine());
    EXPECT_EQ(line->text(QAccessible::Name), notice);
    // Both calls pass an empty second argument; the press action comes with true as the third and
    // goes with false.
    EXPECT_TRUE(line->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    Form->NoticeLine()->SetNotice("Ready", {}, false);
    EXPECT_FALSE(line->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << "no details, nothing to press";
}

// The picture buttons say what they do to whoever points at them, in the window's own tooltips.
TEST_F(MainWindowTest, ThePictureButtonsSayWhatTheyDoInTooltips)
{
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    for (auto [button, text] : {std::pair(Form->AddFoldersButton(), u"Add folders…"),
                                std::pair(Form->AddFilesButton(), u"Add files…"),
                                std::pair(Form->DeleteFoldersButton(), u"Remove selected folders"),
                                std::pair(Form->DeleteFilesButton(), u"Remove selected files")}) {
        const QPoint over = button->rect().center();
        // Sending the help event directly replaces the hover delay. It carries the point twice, in
        // the button's coordinates and in the screen's.
        QHelpEvent help(QEvent::ToolTip, over, button->mapToGlobal(over));
        QApplication::sendEvent(button, &help);
        // Asked for again after each event, so the test does not depend on the same hint window
        // serving all four buttons.
        const THintWindow *hint = ApplicationHintWindow();
        // A cast of null gives null, so this one check covers both a missing hint and a hint of
        // another class. It is fatal because the next lines dereference the pointer.
        ASSERT_NE(dynamic_cast<const FXCustomTooltip *>(hint), nullptr);
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(hint->Caption(), QString::fromUtf16(text));
    }
}

TEST_F(MainWindowTest, ListsSelectSeveralItemsOf17Pixels)
{
    for (QListWidget *list : {Form->FolderList(), Form->FileList()}) {
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        Fill(list, {"/a", "/b"});
        // The second item is measured because its top also pins the first: 17 means that the first
        // row is 17 high and that nothing lies above or between them.
        EXPECT_EQ(list->visualItemRect(list->item(1)).height(), 17);
        EXPECT_EQ(list->visualItemRect(list->item(1)).top(), 17);
    }
}

TEST_F(MainWindowTest, PopupsHaveTheirItemsTagsAndBoldDefaultAdd)
{
    // `items`, `captions` and `tags` run in parallel: index i in each describes the same menu
    // entry. The separator has an empty caption and the tag 0.
    struct Row
    {
        QMenu *menu;
        QList<QAction *> items;
        QStringList captions;
        QList<int> tags;
    };
    const Row rows[] = {
        {Form->FolderMenu(),
         {Form->AddFoldersItem(), Form->FolderMenuSeparator(), Form->DeleteFoldersItem(),
          Form->ClearFoldersItem()},
         {"Add", "", "Delete", "Clear List"},
         {0, 0, 1, 1}},
        {Form->FileMenu(),
         {Form->AddFilesItem(), Form->FileMenuSeparator(), Form->DeleteFilesItem(), Form->ClearFilesItem()},
         {"Add", "", "Delete", "Clear List"},
         {0, 0, 2, 2}},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.menu->actions(), row.items);
        for (int i = 0; i < row.items.size(); ++i) {
            EXPECT_EQ(row.items[i]->text(), row.captions[i]);
            // Delete and Clear List carry the number of the list they work on, 1 for folders and 2
            // for files, and the delete buttons checked at the end carry the same numbers. A new
            // command for one of the lists needs the matching tag.
            EXPECT_EQ(Tag(row.items[i]), row.tags[i]);
            EXPECT_EQ(row.items[i]->isSeparator(), i == 1);
        }
        // A menu's default action and an action's own font are separate properties in Qt, so both
        // are checked.
        EXPECT_EQ(row.menu->defaultAction(), row.items[0]);
        EXPECT_TRUE(row.items[0]->font().bold());
    }
    EXPECT_EQ(Tag(Form->DeleteFoldersButton()), 1);
    EXPECT_EQ(Tag(Form->DeleteFilesButton()), 2);
}

TEST_F(MainWindowTest, RightClickOnAListOpensItsOwnPopup)
{
    Form->show();
    for (auto [list, menu, other] : {std::tuple(Form->FolderList(), Form->FolderMenu(), Form->FileMenu()),
                                     std::tuple(Form->FileList(), Form->FileMenu(), Form->FolderMenu())}) {
        // Emitting the signal stands in for the right click. It has to return while the menu is
        // still open for the next checks to run, so the window must open its popup without
        // blocking.
        emit list->customContextMenuRequested(QPoint(10, 10));
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(other->isVisible());
        menu->hide();
    }
}

TEST_F(MainWindowTest, ClickOnCaptionLabelTogglesItsCheckBox)
{
    Form->show();
    for (auto [caption, box, other] :
         {std::tuple(Form->CaseSensitiveCaption(), Form->CaseSensitiveBox(), Form->RecursiveBox()),
          std::tuple(Form->RecursiveCaption(), Form->RecursiveBox(), Form->CaseSensitiveBox())}) {
        // The caption lies above the box, so a click there reaches the caption first.
        EXPECT_EQ(Form->childAt(caption->geometry().center()), caption);
        // The first click checks the box and the second clears it, so the right click starts from
        // a clear box and would show up as a check. It also leaves both boxes clear for the other
        // pair's round.
        QTest::mouseClick(caption, Qt::LeftButton);
        EXPECT_TRUE(box->isChecked());
        EXPECT_FALSE(other->isChecked());
        QTest::mouseClick(caption, Qt::LeftButton);
        EXPECT_FALSE(box->isChecked());
        QTest::mouseClick(caption, Qt::RightButton);
        EXPECT_FALSE(box->isChecked());
    }
}

// Linux tells paths apart by letter case, so the same folder in another case is another folder.
TEST_F(MainWindowTest, AddingAFolderTwiceListsItOnce)
{
    // The first entry answers the button, the second the menu item, so both routes are covered.
    // From the second pick "/data/b" and "/data/a" are dropped as already listed, and "/data/A" is
    // appended, which leaves a, b, A in order of arrival.
    Dialogs->Folders = {{"/data/a", "/data/b"}, {"/data/b", "/data/A", "/data/a"}};
    QTest::mouseClick(Form->AddFoldersButton(), Qt::LeftButton);
    Form->AddFoldersItem()->trigger();
    EXPECT_EQ(Items(Form->FolderList()), QStringList({"/data/a", "/data/b", "/data/A"}));
    EXPECT_EQ(Form->FileList()->count(), 0);
}

// Picked folders come first, then their sub-folders at every depth; a folder reached twice is listed once.
TEST_F(MainWindowTest, RecursiveAddListsEverySubFolderOnce)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    for (const char *path : {"top/mid/deep", "top/side", "other"})
        ASSERT_TRUE(dir.mkpath(path));
    // `mid` is picked and also lies below `top`, so it is reached twice. It keeps its place as the
    // second pick and is not repeated among the sub-folders. "other" is not picked and must not
    // appear.
    const QString top = dir.filePath("top"), mid = dir.filePath("top/mid");
    // Two equal answers: one for the recursive add, one for the plain add at the end.
    Dialogs->Folders = {{top, mid}, {top, mid}};

    Form->RecursiveBox()->setChecked(true);
    QTest::mouseClick(Form->AddFoldersButton(), Qt::LeftButton);
    EXPECT_FALSE(Form->FolderList()->isEnabled()) << "the sub-folders are gathered off the window's thread";
    EXPECT_FALSE(Form->ReplaceButton()->isEnabled()) << "nothing can stop the gathering";
    // The list is complete only after this; reading it earlier would race with the gathering.
    AwaitRun();
    EXPECT_TRUE(Form->FolderList()->isEnabled());
    EXPECT_TRUE(Form->ReplaceButton()->isEnabled());
    // Sub-folders in name order, each subtree after its siblings.
    EXPECT_EQ(Items(Form->FolderList()),
              QStringList({top, mid, dir.filePath("top/side"), dir.filePath("top/mid/deep")}));

    // Without the check only the picked folders are listed.
    Form->FolderList()->clear();
    Form->RecursiveBox()->setChecked(false);
    // No AwaitRun follows, so without the check the picks have to be in the list by the time
    // trigger returns.
    Form->AddFoldersItem()->trigger();
    EXPECT_EQ(Items(Form->FolderList()), QStringList({top, mid}));
}

// Closed while the sub-folders are gathered, the window waits for them, then closes.
TEST_F(MainWindowTest, ClosingWhileSubFoldersAreGatheredClosesAfterThem)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("top/sub"));
    Dialogs->Folders = {{QDir(root.path()).filePath("top")}};
    Form->show();
    Form->RecursiveBox()->setChecked(true);
    QTest::mouseClick(Form->AddFoldersButton(), Qt::LeftButton);
    // The close request arrives during the gathering and must not discard it: the count of 2 is
    // "top" and its "sub", and the hidden window shows that the request was remembered and carried
    // out afterwards.
    Form->close();
    AwaitRun();
    EXPECT_EQ(Form->FolderList()->count(), 2);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(MainWindowTest, AddingAFileTwiceListsItOnce)
{
    // The second answer repeats "x.txt" and adds "y.txt"; only the new one may be appended. As
    // with folders, the button takes the first answer and the menu item the second.
    Dialogs->Files = {{"/data/x.txt"}, {"/data/x.txt", "/data/y.txt"}};
    QTest::mouseClick(Form->AddFilesButton(), Qt::LeftButton);
    Form->AddFilesItem()->trigger();
    EXPECT_EQ(Items(Form->FileList()), QStringList({"/data/x.txt", "/data/y.txt"}));
    EXPECT_EQ(Form->FolderList()->count(), 0);
}

TEST_F(MainWindowTest, CancelledDialogsChangeNothing)
{
    // No answer is queued in this test, which stands for a dialog that was cancelled. The lists
    // are filled beforehand so that a command clearing or replacing them would be noticed.
    Fill(Form->FolderList(), {"/a"});
    Fill(Form->FileList(), {"/b"});
    Form->AddFolders(Form->AddFoldersButton());
    Form->AddFiles(Form->AddFilesButton());
    EXPECT_EQ(Items(Form->FolderList()), QStringList({"/a"}));
    EXPECT_EQ(Items(Form->FileList()), QStringList({"/b"}));
}

TEST_F(MainWindowTest, DeleteRemovesEverySelectedItemAndNothingWithoutSelection)
{
    // The selected rows are not adjacent, which catches removal by row numbers that shift: once
    // "/0" is gone, "/2" sits in row 1 and no longer in row 2.
    Fill(Form->FolderList(), {"/0", "/1", "/2", "/3", "/4"}, {0, 2, 4});
    QTest::mouseClick(Form->DeleteFoldersButton(), Qt::LeftButton);
    EXPECT_EQ(Items(Form->FolderList()), QStringList({"/1", "/3"}));
    // The second click finds nothing selected only if the first deletion did not pass the
    // selection on to a surviving item.
    QTest::mouseClick(Form->DeleteFoldersButton(), Qt::LeftButton);
    EXPECT_EQ(Items(Form->FolderList()), QStringList({"/1", "/3"}));
}

// Each command acts on the list its Tag names, not on the list that has the focus.
TEST_F(MainWindowTest, EachCommandActsOnItsOwnList)
{
    Form->show();
    QApplication::setActiveWindow(Form.get());
    // A command, the list it must act on, and what is left of that list when row 0 of two was
    // selected.
    struct Row
    {
        const char *name;
        std::function<void()> run;
        QListWidget *own;
        QStringList ownAfter;
    };
    TForm1 &f = *Form;
    const Row rows[] = {
        {"DeleteFoldersItem", [&] { f.DeleteFoldersItem()->trigger(); }, f.FolderList(), {"/1"}},
        {"ClearFoldersItem", [&] { f.ClearFoldersItem()->trigger(); }, f.FolderList(), {}},
        {"DeleteFoldersButton",
         [&] { QTest::mouseClick(f.DeleteFoldersButton(), Qt::LeftButton); },
         f.FolderList(),
         {"/1"}},
        {"DeleteFilesItem", [&] { f.DeleteFilesItem()->trigger(); }, f.FileList(), {"/1"}},
        {"ClearFilesItem", [&] { f.ClearFilesItem()->trigger(); }, f.FileList(), {}},
        {"DeleteFilesButton",
         [&] { QTest::mouseClick(f.DeleteFilesButton(), Qt::LeftButton); },
         f.FileList(),
         {"/1"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Both lists are emptied each round because Fill selects by absolute row. They then get
        // the same items and the same selection, so the only thing that tells a command its target
        // is its tag.
        f.FolderList()->clear();
        f.FileList()->clear();
        Fill(f.FolderList(), {"/0", "/1"}, {0});
        Fill(f.FileList(), {"/0", "/1"}, {0});
        QListWidget *other = row.own == f.FolderList() ? f.FileList() : f.FolderList();
        // The focus goes to the wrong list on purpose: a command that followed the focus would
        // change `other` and leave `own` as it was.
        other->setFocus();
        row.run();
        EXPECT_EQ(Items(row.own), row.ownAfter);
        EXPECT_EQ(Items(other), QStringList({"/0", "/1"}));
    }
}

} // namespace

namespace {

// Adds a visible, active window for tests that rely on keyboard focus. SetUp uses Form at once and
// calls no base SetUp, so the fixture has to have built the window by the time its constructor is
// done.
class ListHabitsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        Form->show();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        QApplication::setActiveWindow(Form.get());
    }
};

TEST_F(ListHabitsTest, DeleteRemovesTheSelectedItemsOfTheFocusedList)
{
    Fill(Form->FolderList(), {"/0", "/1", "/2"}, {0, 2});
    // The selections differ between the lists, so a key that reached the wrong one would remove
    // other items. Row 1 here has to stay selected through the first deletion, as it is what the
    // second Delete removes.
    Fill(Form->FileList(), {"/0", "/1", "/2"}, {1});
    Form->FolderList()->setFocus();
    QTest::keyClick(Form->FolderList(), Qt::Key_Delete);
    EXPECT_EQ(Items(Form->FolderList()), QStringList({"/1"}));
    EXPECT_EQ(Items(Form->FileList()), QStringList({"/0", "/1", "/2"}));
    Form->FileList()->setFocus();
    QTest::keyClick(Form->FileList(), Qt::Key_Delete);
    EXPECT_EQ(Items(Form->FileList()), QStringList({"/0", "/2"}));
    EXPECT_EQ(Items(Form->FolderList()), QStringList({"/1"}));
}

TEST_F(ListHabitsTest, ShiftF10AndTheMenuKeyOpenTheListsMenuAtTheCurrentItem)
{
    for (auto [list, menu] :
         {std::pair(Form->FolderList(), Form->FolderMenu()), std::pair(Form->FileList(), Form->FileMenu())}) {
        Fill(list, {"/0", "/1", "/2"});
        // The last row is made current, so a menu opened at the top of the list instead of at the
        // item would fall outside `item`.
        list->setCurrentRow(2);
        list->setFocus();
        const QRect item = list->visualItemRect(list->item(2));
        for (auto [key, modifiers] :
             {std::pair(Qt::Key_F10, Qt::ShiftModifier), std::pair(Qt::Key_Menu, Qt::NoModifier)}) {
            SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
            QTest::keyClick(list, key, modifiers);
            EXPECT_TRUE(menu->isVisible());
            // The menu's position is in screen coordinates while visualItemRect is in the
            // viewport's, so the first is mapped before the two are compared.
            const QPoint at = list->viewport()->mapFromGlobal(menu->pos());
            EXPECT_TRUE(item.contains(at)) << at.x() << "," << at.y();
            // Hidden before the next key, or the visibility check would pass on the menu left from
            // this one.
            menu->hide();
        }
        QTest::keyClick(list, Qt::Key_F10);
        EXPECT_FALSE(menu->isVisible()) << "F10 alone opens nothing";
    }
}

// Opened from the keyboard, Enter takes the first item at once; opened by the mouse, no item is
// active until the pointer reaches one.
TEST_F(ListHabitsTest, AMenuOpenedFromTheKeyboardHasItsFirstItemActive)
{
    for (auto [list, menu, add] : {std::tuple(Form->FolderList(), Form->FolderMenu(), Form->AddFoldersItem()),
                                   std::tuple(Form->FileList(), Form->FileMenu(), Form->AddFilesItem())}) {
        // The lists are empty in this test, so it also covers the menu key without a current item
        // to open at.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Menu);
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->activeAction(), add);
        // Enter really runs the add command. No answer is queued for its dialog, so the list stays
        // empty and only the trigger is counted.
        QSignalSpy triggered(add, &QAction::triggered);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(triggered.count(), 1);
        EXPECT_FALSE(menu->isVisible());

        emit list->customContextMenuRequested(QPoint(10, 10));
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->activeAction(), nullptr);
        menu->hide();
    }
}

TEST_F(ListHabitsTest, ALongPathIsElidedInTheMiddleAndShownWholeAsTheItemsTooltip)
{
    const QString path = "/home/someone/projects/" + QString(60, u'x') + "/notes/readme.txt";
    // The path goes in through the add command and not through Fill, because the tooltip is set by
    // the window when it adds an item.
    Dialogs->Files = {{path}};
    Form->AddFilesItem()->trigger();
    QListWidget *list = Form->FileList();
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
    EXPECT_EQ(list->item(0)->toolTip(), path);
    // Also when it is the only one: the item is as wide as the list, not the path, so the list
    // elides it rather than scrolling sideways.
    Form->show();
    // Lets the pending show and resize events settle the list's layout before its scroll bar and
    // item width are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_LE(list->visualItemRect(list->item(0)).right(), list->viewport()->rect().right());

    // Over the item, the list shows that tooltip: the hint machinery lets the list have the event.
    const QPoint over = list->visualItemRect(list->item(0)).center();
    // The event goes to the viewport, as that is the widget which lies under the pointer in a Qt
    // item view; the position is in its coordinates.
    QHelpEvent help(QEvent::ToolTip, over, list->viewport()->mapToGlobal(over));
    QApplication::sendEvent(list->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), path);
    // QToolTip keeps one tooltip for the whole application, so it is taken down here rather than
    // left showing for the next test.
    QToolTip::hideText();
}

// A click anywhere on a check box toggles it, also between its box and the label over its caption.
TEST_F(ListHabitsTest, ACheckBoxTogglesWhenTheGapBeforeItsCaptionIsClicked)
{
    for (auto [box, caption] :
         {std::pair(Form->CaseSensitiveBox(), static_cast<QWidget *>(Form->CaseSensitiveCaption())),
          std::pair(Form->RecursiveBox(), static_cast<QWidget *>(Form->RecursiveCaption()))}) {
        // Two pixels left of the caption, at half the box's height, in the box's coordinates. For
        // the case-sensitive pair that is 383 - 359 - 2 = 22 across and 17 / 2 = 8 down.
        const QPoint gap(caption->x() - box->x() - 2, box->height() / 2);
        // Makes sure the point belongs to the box itself. Were the caption on top there, the test
        // would be about the caption's click instead.
        ASSERT_EQ(Form->childAt(box->mapTo(Form.get(), gap)), box);
        QTest::mouseClick(box, Qt::LeftButton, {}, gap);
        EXPECT_TRUE(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, gap);
        EXPECT_FALSE(box->isChecked());
    }
}

} // namespace

namespace {

// Folder and file dialogs that are modal windows of their own, during which the pointer moves to
// `PointerAtClose`; they pick nothing.
class PointerMovingDialogs : public FileDialogs
{
public:
    // In screen coordinates; the test sets it before each click that opens a dialog.
    QPoint PointerAtClose;
    QStringList OpenFolders(QWidget *parent) override { return Open(parent); }
    QStringList OpenFiles(QWidget *parent) override { return Open(parent); }

private:
    QStringList Open(QWidget *parent)
    {
        QDialog dialog(parent);
        // Queued before exec, the function fires once the dialog's own event loop runs. Its
        // captures by reference stay valid because exec does not return until the dialog is
        // rejected in there.
        QTimer::singleShot(0, &dialog, [&] {
            QCursor::setPos(PointerAtClose);
            // Delivers the pointer's move while the dialog is still modal, so the button behind it
            // has to find out its hover state when the dialog has closed.
            QCoreApplication::processEvents();
            dialog.reject();
        });
        dialog.exec();
        return {};
    }
};

// After a plus button's dialog closes, the button is hovered only if the pointer is over it.
TEST(MainWindowDialogs, APlusButtonIsNotLeftHoveredByItsDialog)
{
    auto dialogs = std::make_unique<PointerMovingDialogs>();
    // The form takes ownership of the dialogs, so this reference is the test's only way to set
    // PointerAtClose afterwards. It is valid as long as the form lives.
    PointerMovingDialogs &moving = *dialogs;
    MemoryRegistry settings;
    // Settings, theme and form are declared in this order so that they are destroyed in reverse:
    // the form goes first, then the theme it was given, then the settings.
    FXThemeManager theme(settings);
    TForm1 form(theme, std::move(dialogs));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (CButton *plus : {form.AddFoldersButton(), form.AddFilesButton()}) {
        for (bool away : {true, false}) {
            SCOPED_TRACE(away ? "pointer moved away" : "pointer stayed");
            const QPoint over = plus->mapToGlobal(plus->rect().center());
            // The point at 150, 40 is inside the window but far left of both plus buttons, which
            // start at 263.
            moving.PointerAtClose = away ? form.mapToGlobal(QPoint(150, 40)) : over;
            // The pointer is put over the button and the events are processed first, so each round
            // starts with a button that is really hovered.
            QCursor::setPos(over);
            QCoreApplication::processEvents();
            QTest::mouseClick(plus, Qt::LeftButton);
            EXPECT_EQ(plus->State(), away ? CButtonState::mbsLeave : CButtonState::mbsEnter);
        }
    }
    // The pointer is shared by the whole session, so it is parked in the screen's corner.
    QCursor::setPos(0, 0);
}

// The numbers of an outcome are what a person looks for: the notice breaks onto a second line
// rather than cut them.
TEST_F(MainWindowTest, TheNoticeShowsAnOutcomesNumbersWhole)
{
    for (const QString notice : {"20,000 of 20,000 files changed, 20,000 replacements",
                                 "Stopped by an error after 4 files changed"}) {
        Form->NoticeLine()->SetNotice(notice, {}, true);
        // A line break takes the place of a space, so turning it back must give the whole notice;
        // a shortened text would still differ.
        EXPECT_EQ(Form->NoticeLine()->text().replace(u'\n', u' '), notice);
    }
}

// A larger window gives its room to the lists; the other controls keep to their edges, unchanged in size.
TEST_F(MainWindowTest, ALargerWindowGivesTheListsTheRoom)
{
    Form->show();
    // The odd 101 shows how the height is shared: the folder list gets 50 (129 + 50 = 179) and the
    // file list 51 (129 + 51 = 180), starting 50 lower at 299. Both widen by 200. The right column
    // moves by 200, what lies below the lists by 101, and the exclude box widens along with the
    // lists, 169 + 200 = 369.
    Form->resize(594 + 200, 505 + 101);
    const struct
    {
        const QWidget *control;
        QRect geometry;
    } cases[] = {
        {Form->FolderList(), {32, 81, 425, 179}},      {Form->FileList(), {32, 299, 425, 180}},
        {Form->AddFoldersButton(), {463, 81, 26, 26}}, {Form->DeleteFilesButton(), {463, 331, 26, 26}},
        {Form->RecursiveBox(), {32, 485, 122, 17}},    {Form->MaskBox(), {560, 96, 121, 24}},
        {Form->ReplaceButton(), {559, 415, 121, 40}},  {Form->NoticeLine(), {556, 478, 233, 42}},
        {Form->PreviewButton(), {688, 415, 98, 40}},   {Form->Utf8FallbackBox(), {56, 551, 122, 17}},
        {Form->ExcludeBox(), {88, 575, 369, 24}},      {Form->SizeLimitBox(), {655, 575, 90, 24}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->objectName().toStdString();
    // The caption between the lists moves with the folder list's share only: 224 + 50 = 274.
    EXPECT_EQ(Form->FilesCaption()->pos(), QPoint(32, 274));
    EXPECT_EQ(Form->TitleBar()->width(), 794);

    // Going back must give the exact stored rectangles, so the uneven split must not leave a pixel
    // behind after a round trip.
    Form->resize(594, 505);
    EXPECT_EQ(Form->FileList()->geometry(), QRect(32, 249, 225, 129)) << "back to the stored layout";
}

} // namespace
