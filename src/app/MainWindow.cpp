#include "app/MainWindow.h"

#include "app/PathDrop.h"
#include "app/Tag.h"
#include "platform/ErrorBox.h"
#include "platform/FileSystem.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

TForm1 *Form1 = nullptr;

namespace {

QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

} // namespace

TForm1::TForm1(std::unique_ptr<FileDialogs> dialogs) : TForm1(std::move(dialogs), TForm1Controls()) {}

// The Fluent form's set-up runs between the layout and FormCreate, before TForm1 itself exists, so
// the layout fills a set of controls of its own that the window then takes over.
TForm1::TForm1(std::unique_ptr<FileDialogs> dialogs, TForm1Controls &&design)
    : FXForm(nullptr, [&design](FXForm &form) { design.CreateControls(form); }), TForm1Controls(design),
      FDialogs(std::move(dialogs))
{
    ConnectHandlers();
    for (QListWidget *list : {List_Folders, List_Files})
        AcceptPathDrops(list->viewport(), [this](const QStringList &paths) { AddPaths(paths); });
    FormCreate(this);
}

QListWidget *TForm1::ListOf(const QObject *Sender) const
{
    return Tag(Sender) == 1 ? List_Folders : List_Files;
}

void TForm1::AddFolders(QObject *)
{
    ListFolders(FDialogs->OpenFolders(this));
}

void TForm1::AddFiles(QObject *)
{
    ListFiles(FDialogs->OpenFiles(this));
}

void TForm1::AddPaths(const QStringList &paths)
{
    QStringList folders, files;
    for (const QString &path : paths) {
        if (folderExists(path))
            folders << path;
        else if (fileExists(path))
            files << path;
    }
    ListFolders(folders);
    ListFiles(files);
}

void TForm1::ListFolders(const QStringList &picked)
{
    QStringList folders = Items(List_Folders);
    const qsizetype listed = folders.size();
    ReplaceJob::AppendFolders(folders, picked, RecursiveFolders->isChecked());
    List_Folders->addItems(folders.mid(listed));
}

void TForm1::ListFiles(const QStringList &picked)
{
    QStringList files = Items(List_Files);
    const qsizetype listed = files.size();
    ReplaceJob::AppendFiles(files, picked);
    List_Files->addItems(files.mid(listed));
}

void TForm1::Item_BT_Delete(QObject *Sender)
{
    QListWidget *list = ListOf(Sender);
    for (int i = list->count() - 1; i >= 0; --i) {
        if (list->item(i)->isSelected())
            delete list->takeItem(i);
    }
}

void TForm1::Item_Delete(QObject *Sender)
{
    Item_BT_Delete(Sender);
}

void TForm1::Clear_List(QObject *Sender)
{
    ListOf(Sender)->clear();
}

void TForm1::CButton1Click(QObject *)
{
    FJob.ExtractFilesList(Box_Ext->text(), Items(List_Files), Items(List_Folders));
    const ReplaceResult result =
        FJob.StartReplaceFiles({R_From->text(), R_To->text(), ENB_Case->isChecked()});
    if (!result.error.isEmpty())
        ShowErrorBox(result.error);
}
