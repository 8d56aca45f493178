#include "app/MainWindow.h"

#include "app/PathDrop.h"
#include "app/RunDetails.h"
#include "app/Tag.h"
#include "job/ProgressThrottle.h"
#include "platform/system/FileSystem.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace {

QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

} // namespace

TForm1::TForm1(FXThemeManager &Theme, std::unique_ptr<FileDialogs> dialogs, std::unique_ptr<ErrorBox> errors)
    : TForm1(Theme, std::move(dialogs), std::move(errors), TForm1Controls())
{
}

// The Fluent form's set-up runs between the layout and FormCreate, before TForm1 itself exists, so
// the layout fills a set of controls of its own that the window then takes over.
TForm1::TForm1(FXThemeManager &Theme, std::unique_ptr<FileDialogs> dialogs, std::unique_ptr<ErrorBox> errors,
               TForm1Controls &&design)
    : FXForm(Theme, nullptr, [&design](FXForm &form) { design.CreateControls(form); }),
      TForm1Controls(design), FDialogs(std::move(dialogs)), FErrors(std::move(errors)),
      FClock(SteadyMilliseconds)
{
    ConnectHandlers();
    for (QListWidget *list : {FolderList(), FileList()})
        AcceptPathDrops(list->viewport(), [this](const QStringList &paths) { AddPaths(paths); });
    FormCreate(this);
}

QListWidget *TForm1::ListOf(const QObject *Sender) const
{
    return Tag(Sender) == 1 ? FolderList() : FileList();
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
        const PathKind kind = pathStatus(path).kind;
        if (kind == PathKind::Folder)
            folders << path;
        else if (kind == PathKind::File)
            files << path;
    }
    ListFolders(folders);
    ListFiles(files);
}

void TForm1::ListFolders(const QStringList &picked)
{
    QStringList folders = Items(FolderList());
    const qsizetype listed = folders.size();
    ReplaceJob::AppendFolders(folders, picked, RecursiveBox()->isChecked());
    FolderList()->addItems(folders.mid(listed));
}

void TForm1::ListFiles(const QStringList &picked)
{
    QStringList files = Items(FileList());
    const qsizetype listed = files.size();
    ReplaceJob::AppendFiles(files, picked);
    FileList()->addItems(files.mid(listed));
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
    const FileListGaps gaps =
        FJob.ExtractFilesList(MaskBox()->text(), Items(FileList()), Items(FolderList()));
    // The run stays synchronous and takes no input; the busy cursor and a label painted now and then
    // show that it lives.
    ProgressThrottle throttle(FClock, ProgressThrottle::intervalMs);
    const ReplaceOptions options{
        .findText = FindBox()->text(),
        .replaceText = WithBox()->text(),
        .caseSensitive = CaseSensitiveBox()->isChecked(),
        .progress =
            [&](qsizetype done, qsizetype total) {
                if (!throttle.due())
                    return;
                NoticeLine()->SetNotice(ProgressNotice(done, total), {}, false);
                NoticeLine()->repaint();
            },
    };
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReplaceResult result = FJob.StartReplaceFiles(options);
    QGuiApplication::restoreOverrideCursor();

    FLastRun = DescribeRun(result, gaps, options.findText);
    NoticeLine()->SetNotice(FLastRun.Summary,
                            FLastRun.FullText() + QStringLiteral("\nClick for the details."), true);
    if (result.failure)
        ShowErrorBox(*FErrors, result.failure->message(), result.failure->details());
}

QDialog *TForm1::ShowRunDetails()
{
    return NoticeLine()->HasDetails() ? OpenRunDetails(this, FLastRun) : nullptr;
}
