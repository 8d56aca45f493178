/*
 * Previews a request as a dry run, shows its changes as ticked rows over a diff, and then writes
 * what is ticked with the same job and run object. Files found on the run's thread wait in FFound,
 * under FFoundLock, until TakeFound moves them into the model on the window's thread. FBusy
 * records which kind of run is going on, so the shared Finished signal leads to Previewed or to
 * Replaced. Files that went stale before they were written start the cycle again with a smaller
 * request.
 */
#include "app/PreviewWindow.h"

#include "app/ButtonValues.h"
#include "app/ChangedStretchDelegate.h"
#include "app/DiffHighlighter.h"
#include "app/MainWindow.h"
#include "app/RunNotice.h"
#include "app/WindowText.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

ReplacePlan PlanOf(const WindowRun::Request &request)
{
    return {request.options.search, request.selection, {}};
}

} // namespace

// The model is built from FRequest, as request has been moved from by then; this works because
// FRequest is declared before FModel and so is initialised first.
PreviewWindow::PreviewWindow(FXThemeManager &Theme, QWidget *owner, WindowRun::Request request)
    : FXForm(Theme, owner), FRequest(std::move(request)),
      FModel(std::make_unique<PreviewModel>(PlanOf(FRequest)))
{
    setWindowFlag(Qt::Window);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowText::tr("Preview - Quorvel"));
    setFont([] {
        QFont font("Segoe UI");
        font.setPixelSize(13);
        return font;
    }());
    resize(900, 560);
    setMinimumSize(520, 320);
    // Needs the size set above: at 900 by 560 rect().center() is (449, 279), so an owner centred
    // at (960, 540) puts this window's corner at (511, 261).
    if (owner) // over the window whose boxes it previews
        move(owner->window()->geometry().center() - rect().center());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, CustomTitleBar().Height() + 8, 16, 16);
    FStatus = new QLabel(this);
    FStatus->setWordWrap(true);
    FStatus->setTextFormat(Qt::PlainText);
    layout->addWidget(FStatus);

    auto *split = new QSplitter(Qt::Vertical, this);
    FChanges = new QTreeView(split);
    FChanges->setModel(FModel.get());
    FChanges->setAccessibleName(WindowText::tr("Changes"));
    FChanges->setUniformRowHeights(true);
    FChanges->setAllColumnsShowFocus(true);
    FChanges->setTextElideMode(Qt::ElideMiddle);
    // The view does not take ownership of a column's delegate, so FChanges is given as its parent
    // to delete it.
    FChanges->setItemDelegateForColumn(
        PreviewModel::Before, new ChangedStretchDelegate(ChangedStretchDelegate::Tint::Removed, FChanges));
    FChanges->setItemDelegateForColumn(
        PreviewModel::After, new ChangedStretchDelegate(ChangedStretchDelegate::Tint::Added, FChanges));
    FChanges->header()->setStretchLastSection(true);
    FChanges->header()->resizeSection(PreviewModel::Where, 380);
    FChanges->header()->resizeSection(PreviewModel::Before, 220);
    FDiff = new QPlainTextEdit(split);
    FDiff->setReadOnly(true);
    FDiff->setLineWrapMode(QPlainTextEdit::NoWrap);
    FDiff->setAccessibleName(WindowText::tr("Change of the selected file"));
    FDiff->setPlaceholderText(WindowText::tr("Select a file to see its change."));
    new DiffHighlighter(FDiff->document());
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FReplace = MakeFormButton(*this, this, WindowText::tr("Replace"));
    FReplace->SetIcon(CButtonIcon::cicStart);
    FReplace->setFixedSize(300, 40);
    FClose = MakeFormButton(*this, this, WindowText::tr("Close"));
    FClose->SetFlatnes(true);
    FClose->setFixedSize(98, 40);
    buttons->addWidget(FReplace);
    buttons->addWidget(FClose);
    layout->addLayout(buttons);
    setTabOrder(FChanges, FDiff);
    setTabOrder(FDiff, FReplace);
    setTabOrder(FReplace, FClose);

    connect(FReplace, &CButton::OnClick, this, &PreviewWindow::Apply);
    connect(FClose, &CButton::OnClick, this, [this] {
        if (FRun.Running())
            FRun.Stop();
        else
            close();
    });
    // Esc goes through the button's own signal, so it too stops a run that is going on and closes
    // the window otherwise.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, FClose, &CButton::OnClick);
    connect(FModel.get(), &PreviewModel::PlanChanged, this, &PreviewWindow::ShowPlan);
    connect(FChanges->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &at) {
                FDiff->clear();
                FDiffTicket = 0;
                if (const int row = PreviewModel::FileRow(at); row >= 0)
                    FDiffTicket = FModel->RequestDiff(row);
            });
    // Only the diff last asked for is shown: an earlier one may come with ticks since changed.
    connect(FModel.get(), &PreviewModel::DiffReady, this, [this](quint64 ticket, const QString &diff) {
        if (ticket != FDiffTicket)
            return;
        // The fixed font takes about a tenth of a second to load the first time, which the first
        // diff may cost but the opening of the window, while files come in, should not.
        if (!diff.isEmpty() && !FDiff->font().fixedPitch())
            FDiff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        FDiff->setPlaceholderText(diff.isEmpty() ? WindowText::tr("Nothing of this file would be written: "
                                                                  "all its occurrences are unticked, or it "
                                                                  "changed since the preview.")
                                                 : QString());
        FDiff->setPlainText(diff);
    });
    // A tick changes the selected file's diff.
    connect(FModel.get(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from) {
        // An occurrence's index maps to its file's row as well, so ticking either kind of row asks
        // anew. The old diff stays up until the new one comes, unlike when another row is
        // selected.
        const int row = PreviewModel::FileRow(FChanges->currentIndex());
        if (row >= 0 && PreviewModel::FileRow(from) == row)
            FDiffTicket = FModel->RequestDiff(row);
    });
    connect(&FRun, &WindowRun::Progress, this, [this](const RunProgress &progress, const QString &) {
        if (FRun.StopRequested())
            return;
        FStatus->setText(FBusy == Busy::Previewing
                             ? WindowText::tr("Looking for occurrences… %1").arg(ProgressNotice(progress))
                             : ProgressNotice(progress));
    });
    connect(&FRun, &WindowRun::Finished, this, [this](const WindowRun::Outcome &outcome) {
        if (FBusy == Busy::Previewing)
            Previewed(outcome);
        else
            Replaced(outcome);
    });

    OnThemeChange = [this](QObject *, FXThemeType, bool DarkTheme, TColor) {
        ColorControls(*this, DarkTheme);
    };
    UpdateTheme(true);
    Preview(FRequest);
}

// Members are destroyed in reverse order: FRun, then FJob, and after them FFound and its lock,
// which the run's callback writes to.
PreviewWindow::~PreviewWindow() = default;

// request is a copy, so the dry run and the callback set here do not reach FRequest, from which
// Apply starts the writing run.
void PreviewWindow::Preview(WindowRun::Request request)
{
    SetBusy(Busy::Previewing);
    request.options.dryRun = true;
    request.options.preview = [this](const FilePreview &file) {
        // Only what the rows show: the texts stay on disk until a file is opened.
        const QMutexLocker lock(&FFoundLock);
        // A call is posted just for the file that finds the list empty: three files found before
        // the window's thread gets round to it cost one TakeFound, which takes all three. Posting
        // before the append does no harm, as TakeFound has to wait for the lock.
        if (FFound.isEmpty())
            QMetaObject::invokeMethod(this, &PreviewWindow::TakeFound, Qt::QueuedConnection);
        FFound.append({file.path, {}, {}, file.formChanges, file.sha256, file.count});
    };
    FRun.Start(FJob, std::move(request));
}

void PreviewWindow::TakeFound()
{
    QList<FilePreview> found;
    {
        // The lock is held for the swap alone, so the run can go on adding files while the model
        // inserts rows. A posted call may find the list already taken and then hands on an empty
        // one.
        const QMutexLocker lock(&FFoundLock);
        found.swap(FFound);
    }
    FModel->AddFiles(found);
}

void PreviewWindow::Previewed(const WindowRun::Outcome &outcome)
{
    // Files still waiting go in before the plan is counted and shown, without relying on the
    // posted call having come first.
    TakeFound();
    SetBusy(Busy::No);
    if (FRun.CloseAsked()) {
        close();
        return;
    }
    const ReplaceResult &result = outcome.result;
    if (result.failure)
        FTold += (FTold.isEmpty() ? QString() : QStringLiteral(" ")) + result.failure->message() +
                 QStringLiteral(" ") + WindowText::tr("The preview stopped there.");
    else if (result.interrupted)
        FTold += (FTold.isEmpty() ? QString() : QStringLiteral(" ")) +
                 WindowText::tr("The preview was stopped; only the files found so far are shown.");
    // SetBusy has shown the plan already, but before FTold got its sentence about the stop.
    ShowPlan();
}

void PreviewWindow::Apply()
{
    if (FRun.Running() || FModel->Plan().occurrences() == 0)
        return;
    SetBusy(Busy::Replacing);
    WindowRun::Request request = FRequest;
    // Files with nothing ticked are left alone, unread.
    ReplacePlan plan = FModel->Plan();
    // Works on a copy, so the model keeps its rows. A file with 3 occurrences goes when all 3 are
    // left out and stays when 2 are.
    plan.files.removeIf([](const PlannedFile &file) { return file.leftOut.size() >= file.occurrences; });
    request.plan = std::move(plan);
    FRun.Start(FJob, std::move(request));
}

void PreviewWindow::Replaced(const WindowRun::Outcome &outcome)
{
    SetBusy(Busy::No);
    const QStringList stale = outcome.result.stale;
    if (FRun.CloseAsked() || stale.isEmpty() || outcome.result.failure || outcome.result.interrupted)
        close(); // deleted later, after the main window has told the outcome
    emit Applied(outcome);
    // close() hides the window at once, while WA_DeleteOnClose deletes it later through the event
    // loop, so the object is still there to ask. The test also covers a receiver of Applied having
    // closed the window.
    if (!isVisible())
        return;
    // What was written is done; the files that changed since their preview are shown again.
    FTold = ChangedSincePreview(stale.size());
    FModel->Clear();
    FDiff->clear();
    // Starts from the first request but lists just the stale files and drops the folders, so files
    // already written are not previewed again.
    WindowRun::Request again = FRequest;
    again.files = stale;
    again.folders.clear();
    Preview(std::move(again));
}

void PreviewWindow::SetBusy(Busy busy)
{
    FBusy = busy;
    FClose->SetText(busy == Busy::No ? WindowText::tr("Close") : WindowText::tr("Stop"));
    // Ticks stay while the preview runs; writing freezes them.
    FChanges->setEnabled(busy != Busy::Replacing);
    ShowPlan();
}

void PreviewWindow::ShowPlan()
{
    const ReplacePlan &plan = FModel->Plan();
    const qsizetype occurrences = plan.occurrences(), files = plan.filesWritten();
    FReplace->SetText(WindowText::tr("Replace %1").arg(OccurrencesInFiles(occurrences, files)));
    FReplace->setEnabled(FBusy == Busy::No && occurrences > 0);
    if (FBusy != Busy::No)
        return;
    // Counts each file in the plan, also those with all occurrences unticked, so this number
    // stands still while ticks change the one on the button.
    const QString found = PreviewFound(plan.files.size());
    FStatus->setText(FTold.isEmpty() ? found : FTold + u'\n' + found);
}

// When the run has to stop first, the event is refused here; Previewed or Replaced then finds
// CloseAsked set and calls close() again, which gets through as the run is over.
void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // Closing stops the run between files; the window closes once it has.
    if (FRun.StopToClose())
        event->ignore();
    else
        FXForm::closeEvent(event);
}
