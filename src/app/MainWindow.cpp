/*
 * Ties the window's lists, boxes and buttons to one runner, FRun, which gathers sub-folders,
 * replaces and undoes. Such an action takes what it needs from the controls, marks the window busy
 * and starts the runner; the runner's signals later report progress and the end, where the
 * controls come back and the notice line is rewritten. FLastRun holds the notice shown at rest and
 * names the run an undo would take back. A close asked for during a run is put off until the end
 * signal arrives.
 */
#include "app/MainWindow.h"

#include "app/CheckBoxCaption.h"
#include "app/PathDrop.h"
#include "app/PreviewWindow.h"
#include "app/RunDetails.h"
#include "app/Tag.h"
#include "app/WindowText.h"
#include "job/ProgressThrottle.h"
#include "job/TextSearch.h"
#include "platform/system/FileSystem.h"
#include "platform/system/GitFiles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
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

// The temporary set of controls lives until the delegated constructor has returned, long enough
// for the layout callback to fill it through its reference and for the window to copy it.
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
      FClock(SteadyMilliseconds), FGitInstalled(gitInstalled())
{
    ConnectHandlers();
    connect(&FRun, &WindowRun::Progress, this, &TForm1::ShowProgress);
    connect(&FRun, &WindowRun::Waiting, this, [this](const QString &file) {
        // Once a stop is asked for, the stopping notice stays; a late waiting signal must not
        // replace it.
        if (!FRun.StopRequested())
            NoticeLine()->SetNotice(WaitingNotice(file), file, false);
    });
    connect(&FRun, &WindowRun::Finished, this,
            [this](const WindowRun::Outcome &outcome) { ShowOutcome(outcome); });
    connect(&FRun, &WindowRun::Undone, this,
            [this](const UndoResult &result) { ShowEnd(DescribeUndo(result), result.failure); });
    connect(&FRun, &WindowRun::Gathered, this,
            [this](const QStringList &folders, const QList<SkippedPath> &unlisted) {
                // The gathered folders are taken to begin with the rows already listed, so only
                // those past count() are added: with 3 rows listed and 5 folders gathered, the
                // last two.
                FolderList()->addItems(folders.mid(FolderList()->count()));
                SetBusy(Busy::No);
                if (!unlisted.isEmpty())
                    FLastRun = DescribeUnlistedFolders(unlisted);
                ShowLastRun();
                // Carries out a close that closeEvent put off while the folders were being
                // gathered.
                if (FRun.CloseAsked())
                    close();
            });
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_F5)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &TForm1::Preview);
    // A text box takes Ctrl+Z for its own typing first.
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] {
        // With ForceOffered set the shortcut does nothing; the undo is then left to the run
        // details, whose callback passes its own force value.
        if (!FLastRun.ForceOffered)
            UndoLastRun();
    });
    // The fallback choice has a meaning only while the form is kept. SetBusy applies the same rule
    // when it enables the controls again.
    connect(KeepFormBox(), &QCheckBox::toggled, this, [this](bool keep) {
        Utf8FallbackBox()->setEnabled(keep);
        Utf8FallbackCaption()->setEnabled(keep);
    });
    // The hint at rest follows the masks as they are typed and the kind of search, until a run has
    // something to say.
    connect(MaskBox(), &QLineEdit::textChanged, this, [this] {
        if (FLastRun.Summary.isEmpty())
            ShowLastRun();
    });
    connect(RegexBox(), &QCheckBox::toggled, this, [this] {
        if (FLastRun.Summary.isEmpty())
            ShowLastRun();
    });
    for (QListWidget *list : {FolderList(), FileList()})
        AcceptPathDrops(list->viewport(), [this](const QStringList &paths) { AddPaths(paths); });
    // Remembers where the layout put each control. A control that resizeEvent places must be in
    // this list: a missing one would get an empty rectangle from the lookup and shrink to nothing
    // at the top left corner.
    for (const QWidget *control : std::initializer_list<const QWidget *>{
             FolderList(),           AddFoldersButton(),  DeleteFoldersButton(),
             FilesCaption(),         FileList(),          AddFilesButton(),
             DeleteFilesButton(),    RecursiveBox(),      RecursiveCaption(),
             KeepFormBox(),          KeepFormCaption(),   Utf8FallbackBox(),
             Utf8FallbackCaption(),  MaskCaption(),       MaskBox(),
             FindCaption(),          FindBox(),           RegexBox(),
             RegexCaption(),         WithCaption(),       WithBox(),
             ReplaceButton(),        PreviewButton(),     CaseSensitiveBox(),
             CaseSensitiveCaption(), NoticeLine(),        WholeWordsBox(),
             WholeWordsCaption(),    KeepCaseBox(),       KeepCaseCaption(),
             GitIgnoredBox(),        GitIgnoredCaption(), ExcludeCaption(),
             ExcludeBox(),           SizeLimitCaption(),  SizeLimitBox()})
        FStoredGeometry.insert(control, control->geometry());
    FormCreate(this);
}

// Lays the controls out anew from the stored geometry, never from where they stand now, so
// repeated resizing adds up no rounding errors. The stored places belong to the minimum size; dx
// and dy are what the window has beyond it.
void TForm1::resizeEvent(QResizeEvent *event)
{
    FXForm::resizeEvent(event);
    if (FStoredGeometry.isEmpty())
        return; // still being laid out
    const int dx = width() - minimumWidth(), dy = height() - minimumHeight();
    // Taking the rest for the lower list loses no pixel: for dy = 41 the upper list grows by 20,
    // the lower one moves down 20 and grows by 21, so its bottom edge moves by 41 like the options
    // placed with dy.
    const int upper = dy / 2, lower = dy - upper; // the two lists' shares of the new height
    const auto place = [this](QWidget *control, int moveX, int moveY, int growW, int growH) {
        const QRect stored = FStoredGeometry.value(control);
        control->setGeometry(stored.x() + moveX, stored.y() + moveY, stored.width() + growW,
                             stored.height() + growH);
    };
    place(FolderList(), 0, 0, dx, upper);
    place(FilesCaption(), 0, upper, 0, 0);
    place(FileList(), 0, upper, dx, lower);
    for (QWidget *control : {AddFoldersButton(), DeleteFoldersButton()})
        place(control, dx, 0, 0, 0);
    for (QWidget *control : {AddFilesButton(), DeleteFilesButton()})
        place(control, dx, upper, 0, 0);
    for (QWidget *control : std::initializer_list<QWidget *>{
             RecursiveBox(), RecursiveCaption(), GitIgnoredBox(), GitIgnoredCaption(), KeepFormBox(),
             KeepFormCaption(), Utf8FallbackBox(), Utf8FallbackCaption(), ExcludeCaption()})
        place(control, 0, dy, 0, 0);
    place(ExcludeBox(), 0, dy, dx, 0);
    // These keep their size and slide sideways with the right edge; the group after them follows
    // the bottom edge as well.
    for (QWidget *control :
         std::initializer_list<QWidget *>{MaskCaption(), MaskBox(), FindCaption(), FindBox(), RegexBox(),
                                          RegexCaption(), WithCaption(), WithBox()})
        place(control, dx, 0, 0, 0);
    for (QWidget *control : std::initializer_list<QWidget *>{
             ReplaceButton(), PreviewButton(), CaseSensitiveBox(), CaseSensitiveCaption(), NoticeLine(),
             WholeWordsBox(), WholeWordsCaption(), KeepCaseBox(), KeepCaseCaption(), SizeLimitCaption(),
             SizeLimitBox()})
        place(control, dx, dy, 0, 0);
}

// Tag 1 means the folder list; any other tag leads to the file list.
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

// Sorts paths by what they are on disk, keeping their order within each kind; a path that is
// neither a folder nor a file is left out. With the recursive box ticked, the folders may still be
// being gathered when the files are added.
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

void TForm1::TellMissingPaths(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    FLastRun = DescribeMissingPaths(paths);
    ShowLastRun();
}

// Adds folders in one of two ways. With the recursive box ticked it only starts the gathering, and
// the handler of the Gathered signal adds the rows and ends the busy state; otherwise the rows are
// added before it returns. An empty pick, such as a cancelled dialog, changes nothing.
void TForm1::ListFolders(const QStringList &picked)
{
    if (picked.isEmpty())
        return;
    if (RecursiveBox()->isChecked()) {
        SetBusy(Busy::Gathering);
        NoticeLine()->SetNotice(SubFolderNotice(), {}, false);
        FRun.Gather(Items(FolderList()), picked, ChosenSelection());
        return;
    }
    QStringList folders = Items(FolderList());
    // The count before appending marks where the new entries start, so rows already shown are left
    // untouched along with their selection.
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
    // Runs from the last row up, because taking a row out shifts those after it. takeItem hands
    // the item over to the caller, hence the delete.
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

// One button starts and stops. SetBusy leaves it enabled during a replacement but not while
// gathering or undoing, so a click during a run means Stop. The search is checked before the
// controls are disabled, so an unusable one leaves them ready for correction.
void TForm1::CButton1Click(QObject *)
{
    if (FRun.Running()) {
        FRun.Stop();
        NoticeLine()->SetNotice(StoppingNotice(), {}, false);
        return;
    }
    WindowRun::Request request = RunRequest();
    if (!SearchUsable(request.options.search))
        return;
    SetBusy(Busy::Replacing);
    FRun.Start(FJob, std::move(request));
}

bool TForm1::SearchUsable(const SearchSettings &search)
{
    const QString problem = TextSearch(search).problem();
    if (problem.isEmpty())
        return true;
    // The problem takes the place of the last run's notice, and so of the run that notice named
    // for undoing.
    FLastRun = DescribeUnusableSearch(problem);
    ShowLastRun();
    return false;
}

void TForm1::Preview()
{
    if (FRun.Running())
        return;
    WindowRun::Request request = RunRequest();
    if (!SearchUsable(request.options.search))
        return;
    auto *preview = new PreviewWindow(Theme(), this, std::move(request));
    // The preview applies its own copy of the request. Going on without undo is not offered for
    // it, since ReplaceWithoutUndo would read the controls again and might run something other
    // than what was previewed.
    connect(preview, &PreviewWindow::Applied, this,
            [this](const WindowRun::Outcome &outcome) { ShowOutcome(outcome, false); });
    preview->show();
}

// Does nothing during a run or when the last notice names no run to undo. The result comes back
// through the Undone signal, which ends the busy state in ShowEnd.
void TForm1::UndoLastRun(bool force)
{
    if (FRun.Running() || FLastRun.UndoableRun.isEmpty())
        return;
    SetBusy(Busy::Undoing);
    NoticeLine()->SetNotice(UndoingNotice(), {}, false);
    FRun.Undo(UserJournal(), {.run = FLastRun.UndoableRun, .force = force});
}

// Collects a run's settings from the controls and also keeps the search, masks and selection in
// members, because ShowOutcome needs them to describe the run after the request has been moved
// away.
WindowRun::Request TForm1::RunRequest()
{
    FRunSearch = {.find = FindBox()->text(),
                  .with = WithBox()->text(),
                  .caseSensitive = CaseSensitiveBox()->isChecked(),
                  .form = ChosenForm(),
                  .wholeWords = WholeWordsBox()->isChecked(),
                  .keepCase = KeepCaseBox()->isChecked(),
                  .regex = RegexBox()->isChecked()};
    FRunMaskText = MaskBox()->text();
    FRunSelection = ChosenSelection();
    WindowRun::Request request;
    request.maskText = FRunMaskText;
    request.selection = FRunSelection;
    request.files = Items(FileList());
    request.folders = Items(FolderList());
    request.clock = FClock;
    request.options.search = FRunSearch;
    request.options.journal = UserJournal();
    request.options.beforeReplace = FBeforeReplace;
    return request;
}

FileSelection TForm1::ChosenSelection() const
{
    const ExcludeGlobs globs = SplitExcludeText(ExcludeBox()->text());
    // A size text that cannot be parsed gives -1 as the limit. The git choice counts only where
    // git was found when the window was made, whatever the box says.
    return {.excludedFiles = globs.files,
            .excludedFolders = globs.folders,
            .gitIgnored = FGitInstalled && GitIgnoredBox()->isChecked(),
            .maxFileSize = ParseFileSize(SizeLimitBox()->text()).value_or(-1)};
}

FileForm TForm1::ChosenForm() const
{
    if (!KeepFormBox()->isChecked())
        return FileForm::Rewritten;
    return Utf8FallbackBox()->isChecked() ? FileForm::KeptOrUtf8 : FileForm::Kept;
}

// Sets every control's state from the busy kind alone, so each start of a run needs a later call
// with Busy::No to give the window back.
void TForm1::SetBusy(Busy busy)
{
    const bool running = busy != Busy::No;
    const QList<QWidget *> controls = {FolderList(),
                                       FileList(),
                                       MaskBox(),
                                       FindBox(),
                                       WithBox(),
                                       CaseSensitiveBox(),
                                       CaseSensitiveCaption(),
                                       WholeWordsBox(),
                                       WholeWordsCaption(),
                                       KeepCaseBox(),
                                       KeepCaseCaption(),
                                       RegexBox(),
                                       RegexCaption(),
                                       RecursiveBox(),
                                       RecursiveCaption(),
                                       ExcludeBox(),
                                       SizeLimitBox(),
                                       KeepFormBox(),
                                       KeepFormCaption(),
                                       AddFoldersButton(),
                                       AddFilesButton(),
                                       DeleteFoldersButton(),
                                       DeleteFilesButton()};
    for (QWidget *control : controls)
        control->setEnabled(!running);
    // These two, and the git pair below, have a condition of their own; enabling them with the
    // rest would make them usable after a run even where their condition does not hold.
    for (QWidget *control :
         {static_cast<QWidget *>(Utf8FallbackBox()), static_cast<QWidget *>(Utf8FallbackCaption())})
        control->setEnabled(!running && KeepFormBox()->isChecked());
    for (QWidget *control :
         {static_cast<QWidget *>(GitIgnoredBox()), static_cast<QWidget *>(GitIgnoredCaption())})
        control->setEnabled(!running && FGitInstalled);
    // Only a replacement can be stopped from the button: during Gathering and Undoing it is
    // disabled and keeps its Replace caption.
    const bool stoppable = busy == Busy::Replacing;
    ReplaceButton()->setEnabled(busy == Busy::No || stoppable);
    PreviewButton()->setEnabled(!running);
    ReplaceButton()->SetText(stoppable ? WindowText::tr("Stop") : WindowText::tr("Replace"));
    ReplaceButton()->SetIcon(stoppable ? CButtonIcon::cicNone : CButtonIcon::cicStart);
    // Escape stops the run as a click on Stop does.
    ReplaceButton()->SetCancel(stoppable);
}

void TForm1::ShowProgress(const RunProgress &progress, const QString &file)
{
    // Progress already on its way when Stop was clicked would otherwise overwrite the stopping
    // notice.
    if (FRun.StopRequested())
        return;
    NoticeLine()->SetNotice(progress.files == 0 ? GatheringNotice() : ProgressNotice(progress), file, false);
}

void TForm1::ShowOutcome(const WindowRun::Outcome &outcome, bool mayRunWithoutUndo)
{
    const ReplaceResult &result = outcome.result;
    RunNotice notice = DescribeRun(result, outcome.gaps, FRunSearch, FRunMaskText, FRunSelection);
    notice.WithoutUndoOffered = notice.WithoutUndoOffered && mayRunWithoutUndo;
    // The notice says why the run did not begin, and its details offer the way on.
    ShowEnd(std::move(notice), result.journalRefused ? std::nullopt : result.failure);
}

// Builds a new request from the controls as they are now and drops its journal, which is what
// makes this run one that cannot be undone.
void TForm1::ReplaceWithoutUndo()
{
    if (FRun.Running())
        return;
    WindowRun::Request request = RunRequest();
    request.options.journal.reset();
    SetBusy(Busy::Replacing);
    FRun.Start(FJob, std::move(request));
}

// The common end of replacements and undos. The controls are enabled first; a pending close then
// goes through and skips the error box, which is shown only when there is a failure and the window
// stays.
void TForm1::ShowEnd(RunNotice notice, const std::optional<FileFailure> &failure)
{
    SetBusy(Busy::No);
    FLastRun = std::move(notice);
    ShowLastRun();
    if (FRun.CloseAsked()) {
        close();
        return;
    }
    if (failure)
        ShowErrorBox(*FErrors, failure->message(), failure->details());
}

void TForm1::ShowLastRun()
{
    // An empty summary means there is nothing to report yet, so the resting hint is shown, marked
    // as having no details.
    if (FLastRun.Summary.isEmpty())
        NoticeLine()->SetNotice(RestingNotice(MaskBox()->text()), RestingToolTip(RegexBox()->isChecked()),
                                false);
    else
        NoticeLine()->SetNotice(FLastRun.Summary,
                                FLastRun.FullText() + u'\n' + WindowText::tr("Click for the details."), true);
}

// When the close is put off, ShowEnd or the Gathered handler sees CloseAsked and calls close()
// again, which brings control back here with the run over.
void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing stops the run between files; the window closes once it has.
    if (FRun.StopToClose())
        event->ignore();
    else
        FXForm::closeEvent(event);
}

// Returns null when the notice has no details. The dialog's two choices call back into this
// window, which checks again that no run is going on before it acts.
QDialog *TForm1::ShowRunDetails()
{
    return NoticeLine()->HasDetails() ? OpenRunDetails(
                                            this, FLastRun, [this](bool force) { UndoLastRun(force); },
                                            [this] { ReplaceWithoutUndo(); })
                                      : nullptr;
}
