#include "app/MainWindow.h"

#include "app/Tag.h"
#include "platform/ErrorBox.h"
#include "platform/Paths.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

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
    FormCreate(this);
}

QListWidget *TForm1::ListOf(const QObject *Sender) const
{
    return Tag(Sender) == 1 ? List_Folders : List_Files;
}

void TForm1::AddFolders(QObject *)
{
    QStringList folders = Items(List_Folders);
    const qsizetype listed = folders.size();
    ReplaceJob::AppendFolders(folders, FDialogs->OpenFolders(this), RecursiveFolders->isChecked());
    List_Folders->addItems(folders.mid(listed));
}

void TForm1::AddFiles(QObject *)
{
    QStringList files = Items(List_Files);
    for (const QString &file : FDialogs->OpenFiles(this)) {
        if (std::none_of(files.cbegin(), files.cend(),
                         [&](const QString &listed) { return samePath(listed, file); })) {
            files << file;
            List_Files->addItem(file);
        }
    }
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
        ShowErrorBox(result.error, result.errorDetails);
}
