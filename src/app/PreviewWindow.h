#pragma once

#include "app/PreviewModel.h"
#include "app/WindowRun.h"
#include "fluent/Form.h"
#include "job/ReplaceJob.h"

#include <QList>
#include <QMutex>
#include <memory>

class CButton;
class QLabel;
class QPlainTextEdit;
class QTreeView;

// Shows every change a run would make before anything is written. The preview runs as a dry run on
// a thread of its own and the files come in as they are found; each file and each of its occurrences
// can be unticked, and the selected file's change shows as a diff. Replace then writes exactly what
// is ticked: a file that changed since its preview is not written but previewed again, and the
// person is told. The window is modal over the window that opened it, whose boxes it previews.
class PreviewWindow : public FXForm
{
    Q_OBJECT

public:
    // Previews what request would do (its mask, files, folders and options).
    PreviewWindow(FXThemeManager &Theme, QWidget *owner, WindowRun::Request request);
    ~PreviewWindow() override;

    PreviewModel &Model() { return *FModel; }
    QTreeView *Changes() const { return FChanges; }
    QPlainTextEdit *Diff() const { return FDiff; }
    QLabel *Status() const { return FStatus; }
    CButton *ReplaceButton() const { return FReplace; }
    // Close, or Stop while a run goes on.
    CButton *CloseButton() const { return FClose; }
    const WindowRun &Run() const { return FRun; }

signals:
    // A run of the plan ended (its outcome as the main window tells runs).
    void Applied(const WindowRun::Outcome &outcome);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Busy
    {
        No,
        Previewing,
        Replacing,
    };
    void Preview(WindowRun::Request request);
    void Apply();
    void SetBusy(Busy busy);
    void ShowPlan();
    void Previewed(const WindowRun::Outcome &outcome);
    void Replaced(const WindowRun::Outcome &outcome);
    // Takes the files the run found so far (on the window's thread).
    void TakeFound();

    WindowRun::Request FRequest; // what is previewed; its options are the runs' own
    std::unique_ptr<PreviewModel> FModel;
    QLabel *FStatus;
    QTreeView *FChanges;
    QPlainTextEdit *FDiff;
    CButton *FReplace;
    CButton *FClose;
    Busy FBusy = Busy::No;
    quint64 FDiffTicket = 0; // of the diff the selected file shows, or will
    QString FTold;           // what the status says before the plan, after files were found changed
    // Files the run found, handed from its thread.
    QMutex FFoundLock;
    QList<FilePreview> FFound;
    ReplaceJob FJob;
    // Declared after the job it runs, so that it ends first.
    WindowRun FRun;
};
