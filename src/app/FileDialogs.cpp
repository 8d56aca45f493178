#include "app/FileDialogs.h"

#include "app/WindowText.h"

#include <QAbstractItemView>
#include <QFileDialog>

QStringList QtFileDialogs::OpenFolders(QWidget *parent)
{
    // Qt's own dialog, because native folder pickers take one folder only; turning on multi-selection
    // in its two views lets the user pick several, which the dialog then returns in its name box order.
    QFileDialog dialog(parent, WindowText::tr("Add folders"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    // A Qt that names its views otherwise still gives a dialog, one that picks a single folder.
    for (const char *name : {"listView", "treeView"})
        if (auto *view = dialog.findChild<QAbstractItemView *>(name))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (!FFolderName.isEmpty())
        dialog.selectFile(FFolderName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList folders = dialog.selectedFiles();
    if (!folders.isEmpty())
        FFolderName = folders.first();
    return folders;
}

QStringList QtFileDialogs::OpenFiles(QWidget *parent)
{
    // Qt's own dialog as for folders, so that the two look alike and both speak the program's language
    // (a desktop's own dialog would follow the desktop's).
    return QFileDialog::getOpenFileNames(parent, WindowText::tr("Add files"), {}, {}, nullptr,
                                         QFileDialog::DontUseNativeDialog);
}
