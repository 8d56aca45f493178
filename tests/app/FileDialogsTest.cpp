#include "app/FileDialogs.h"
#include "support/NextDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

TEST(QtFileDialogsTest, FolderPickReturnsSeveralFoldersAndOffersTheFirstAgain)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkdir("one") && dir.mkdir("two"));
    QtFileDialogs dialogs;

    AnswerNextDialog([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->findChild<QListView *>("listView")->selectionMode(),
                  QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(dialog->findChild<QTreeView *>("treeView")->selectionMode(),
                  QAbstractItemView::ExtendedSelection);
        dialog->setDirectory(root.path());
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText("\"two\" \"one\"");
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it; it still checks the pick
    });
    const QStringList picked = dialogs.OpenFolders(nullptr);
    EXPECT_EQ(picked, QStringList({dir.filePath("two"), dir.filePath("one")}));

    AnswerNextDialog([&](QFileDialog *dialog) {
        EXPECT_EQ(QDir(dialog->directory()), dir);
        EXPECT_EQ(dialog->findChild<QLineEdit *>("fileNameEdit")->text(), "two");
        dialog->reject();
    });
    EXPECT_TRUE(dialogs.OpenFolders(nullptr).isEmpty());

    // A cancel keeps the folder of the last successful pick.
    AnswerNextDialog([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit *>("fileNameEdit")->text(), "two");
        dialog->reject();
    });
    dialogs.OpenFolders(nullptr);
}

TEST(QtFileDialogsTest, FileOpenReturnsSeveralFilesOfAnyType)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    for (const char *name : {"a.txt", "b.bin"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtFileDialogs dialogs;
    AnswerNextDialog([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(dialog->nameFilters().isEmpty() ||
                    dialog->nameFilters() == QStringList({"All Files (*)"}));
        dialog->setDirectory(root.path());
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText("\"b.bin\" \"a.txt\"");
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it; it still checks the pick
    });
    EXPECT_EQ(dialogs.OpenFiles(nullptr), QStringList({dir.filePath("b.bin"), dir.filePath("a.txt")}));
}

} // namespace
