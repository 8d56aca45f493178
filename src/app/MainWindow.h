#pragma once

#include "app/FileDialogs.h"
#include "app/NoticeLabel.h"
#include "app/RunNotice.h"
#include "app/WindowRun.h"
#include "button/Button.h"
#include "fluent/Form.h"
#include "job/ReplaceJob.h"
#include "platform/system/Colors.h"
#include "platform/window/ErrorBox.h"
#include "platform/window/TitleBarPanel.h"
#include "theme/ThemeControl.h"

#include <QHash>
#include <QRect>
#include <functional>
#include <memory>

class CheckBoxCaption;
class QAction;
class QDialog;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;

// The window's controls, all owned by the window. Made by its stored layout while the Fluent form
// is being set up, which takes TitleBarPanel1 as its title bar.
struct TForm1Controls
{
    QLabel *Label1 = nullptr;
    QLineEdit *Box_Ext = nullptr;
    QListWidget *List_Folders = nullptr;
    TitleBarPanel *TitleBarPanel1 = nullptr;
    QLabel *Label2 = nullptr;
    QListWidget *List_Files = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *R_From = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *R_To = nullptr;
    CButton *CButton1 = nullptr;
    QMenu *FolderPopup = nullptr;
    QMenu *FilePopup = nullptr;
    QAction *Add1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Delete1 = nullptr;
    QAction *ClearList1 = nullptr;
    QAction *Add2 = nullptr;
    QAction *N2 = nullptr;
    QAction *Delete2 = nullptr;
    QAction *ClearList2 = nullptr;
    CButton *CButton2 = nullptr;
    CButton *CButton3 = nullptr;
    CButton *CButton4 = nullptr;
    CButton *CButton5 = nullptr;
    QCheckBox *ENB_Case = nullptr;
    CheckBoxCaption *Label6 = nullptr;
    NoticeLabel *Label7 = nullptr;
    QCheckBox *RecursiveFolders = nullptr;
    CheckBoxCaption *Label8 = nullptr;
    CButton *CButton6 = nullptr;
    QCheckBox *ENB_KeepForm = nullptr;
    CheckBoxCaption *Label9 = nullptr;
    QCheckBox *ENB_Utf8 = nullptr;
    CheckBoxCaption *Label10 = nullptr;
    QCheckBox *ENB_Word = nullptr;
    CheckBoxCaption *Label11 = nullptr;
    QCheckBox *ENB_KeepCase = nullptr;
    CheckBoxCaption *Label12 = nullptr;
    QCheckBox *ENB_Regex = nullptr;
    CheckBoxCaption *Label13 = nullptr;
    QCheckBox *ENB_Git = nullptr;
    CheckBoxCaption *Label14 = nullptr;
    QLabel *Label15 = nullptr;
    QLineEdit *Box_Exclude = nullptr;
    QLabel *Label16 = nullptr;
    QLineEdit *Box_Size = nullptr;

    // The stored layout: every control with its place, texts, fonts, tab order and Tag, on Form.
    void CreateControls(FXForm &Form);
};

// Colours the labels, edit boxes and boxes with scroll bars of Form as the theme it is taking on
// says (see TForm1::ThemeChanged); the program's other windows follow the theme the same way.
void ColorControls(FXForm &Form, bool DarkTheme);

// The program's main window: the folder and file lists with their commands, the mask, search and
// replacement boxes, the two check boxes and the Replace command.
class TForm1 : public FXForm, private TForm1Controls
{
public:
    // The window follows Theme, which must outlive it, and reports a failed run in errors.
    explicit TForm1(FXThemeManager &Theme,
                    std::unique_ptr<FileDialogs> dialogs = std::make_unique<QtFileDialogs>(),
                    std::unique_ptr<ErrorBox> errors = std::make_unique<MessageErrorBox>());

    // The controls by what they are for; only the stored layout knows them by its own names.
    QLabel *FoldersCaption() const { return Label1; }
    QLineEdit *MaskBox() const { return Box_Ext; }
    QListWidget *FolderList() const { return List_Folders; }
    TitleBarPanel *TitleBar() const { return TitleBarPanel1; }
    QLabel *FilesCaption() const { return Label2; }
    QListWidget *FileList() const { return List_Files; }
    QLabel *MaskCaption() const { return Label3; }
    QLabel *FindCaption() const { return Label4; }
    QLineEdit *FindBox() const { return R_From; }
    QLabel *WithCaption() const { return Label5; }
    QLineEdit *WithBox() const { return R_To; }
    CButton *ReplaceButton() const { return CButton1; }
    QMenu *FolderMenu() const { return FolderPopup; }
    QMenu *FileMenu() const { return FilePopup; }
    QAction *AddFoldersItem() const { return Add1; }
    QAction *FolderMenuSeparator() const { return N1; }
    QAction *DeleteFoldersItem() const { return Delete1; }
    QAction *ClearFoldersItem() const { return ClearList1; }
    QAction *AddFilesItem() const { return Add2; }
    QAction *FileMenuSeparator() const { return N2; }
    QAction *DeleteFilesItem() const { return Delete2; }
    QAction *ClearFilesItem() const { return ClearList2; }
    CButton *AddFoldersButton() const { return CButton2; }
    CButton *AddFilesButton() const { return CButton3; }
    CButton *DeleteFoldersButton() const { return CButton4; }
    CButton *DeleteFilesButton() const { return CButton5; }
    QCheckBox *CaseSensitiveBox() const { return ENB_Case; }
    CheckBoxCaption *CaseSensitiveCaption() const { return Label6; }
    NoticeLabel *NoticeLine() const { return Label7; }
    QCheckBox *RecursiveBox() const { return RecursiveFolders; }
    CheckBoxCaption *RecursiveCaption() const { return Label8; }
    CButton *PreviewButton() const { return CButton6; }
    QCheckBox *KeepFormBox() const { return ENB_KeepForm; }
    CheckBoxCaption *KeepFormCaption() const { return Label9; }
    // Enabled while KeepFormBox is ticked.
    QCheckBox *Utf8FallbackBox() const { return ENB_Utf8; }
    CheckBoxCaption *Utf8FallbackCaption() const { return Label10; }
    QCheckBox *WholeWordsBox() const { return ENB_Word; }
    CheckBoxCaption *WholeWordsCaption() const { return Label11; }
    QCheckBox *KeepCaseBox() const { return ENB_KeepCase; }
    CheckBoxCaption *KeepCaseCaption() const { return Label12; }
    QCheckBox *RegexBox() const { return ENB_Regex; }
    CheckBoxCaption *RegexCaption() const { return Label13; }
    // Disabled, saying why, where no git is installed.
    QCheckBox *GitIgnoredBox() const { return ENB_Git; }
    CheckBoxCaption *GitIgnoredCaption() const { return Label14; }
    QLabel *ExcludeCaption() const { return Label15; }
    QLineEdit *ExcludeBox() const { return Box_Exclude; }
    QLabel *SizeLimitCaption() const { return Label16; }
    // Takes only what reads as a size ("10M"); empty: no limit.
    QLineEdit *SizeLimitBox() const { return Box_Size; }

    // Handlers; Sender is the control or menu item that raised them.
    void AddFolders(QObject *Sender);
    void AddFiles(QObject *Sender);
    void Item_BT_Delete(QObject *Sender);
    void Item_Delete(QObject *Sender);
    void Clear_List(QObject *Sender);
    void CButton1Click(QObject *Sender);
    // Opens a preview of what Replace would do (also Ctrl+P and F5); nothing while a run goes on.
    void Preview();
    // Takes the run the notice tells of back from the journal (also Ctrl+Z where no text box takes
    // it, and the notice's details), restoring files changed since with force; nothing while a run
    // goes on or when there is no such run.
    void UndoLastRun(bool force = false);
    // Folders and files named on the command line or dropped on a list: the folders go to the folder
    // list as AddFolders adds them (sub-folders too when the recursive box is ticked), the files to the
    // file list as AddFiles does. Paths that are neither are passed over.
    void AddPaths(const QStringList &paths);
    // Says on the notice line that the named paths were neither folders nor files; nothing when
    // there are none.
    void TellMissingPaths(const QStringList &paths);
    // Runs once the window is built: hooks OnThemeChange and applies the theme again.
    void FormCreate(QObject *Sender);
    // The window's OnThemeChange: text white on a dark theme, black otherwise, over boxes a shade
    // lighter than the window's colour at that moment.
    void ThemeChanged(QObject *Sender, FXThemeType ThemeChange, bool DarkTheme, TColor Accent);
    // Gives the labels, edit boxes and boxes with scroll bars (lists, trees, text views) inside
    // Control, at any depth, the text colour Text; the boxes get Bg raised by 15 in each channel.
    // Nothing else changes.
    static void ApplyToControl(QWidget *Control, TColor Text, TColor Bg);

    // Opens the list of what the last run did (the notice line opens it when clicked); null before a
    // run.
    QDialog *ShowRunDetails();
    // The milliseconds clock that paces the progress shown during a run; tests set their own. It is
    // read on the run's thread.
    void SetClock(std::function<qint64()> clock) { FClock = std::move(clock); }
    // Called on the run's thread with a changed file locked, right before it is replaced; tests
    // hold a run there.
    void SetBeforeReplace(std::function<void(const QString &path)> hook) { FBeforeReplace = std::move(hook); }

    // The run going on, if any. While it runs, every control that would change it is disabled and
    // Replace (or Escape) stops it between files; closing the window stops it, then closes.
    const WindowRun &Run() const { return FRun; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // Beyond the stored size, the lists take the room: they grow to the right and share the height;
    // the right-hand column keeps to the right edge and the Replace command to the bottom.
    void resizeEvent(QResizeEvent *event) override;

private:
    TForm1(FXThemeManager &Theme, std::unique_ptr<FileDialogs> dialogs, std::unique_ptr<ErrorBox> errors,
           TForm1Controls &&design);
    // Wires the controls' and menu items' events to the handlers.
    void ConnectHandlers();
    // The Add rules, for picked or dropped folders and files.
    void ListFolders(const QStringList &picked);
    void ListFiles(const QStringList &picked);
    // The list that a list command acts on: Tag 1 is the folder list, any other the file list.
    QListWidget *ListOf(const QObject *Sender) const;
    // What the window's work thread is doing.
    enum class Busy
    {
        No,
        Replacing, // Replace stops it
        Gathering, // the sub-folders of added folders; nothing stops it
        Undoing,   // nothing stops it
    };
    // The controls that would change the work: disabled while it goes on, so their input is dropped.
    void SetBusy(Busy busy);
    // A run as the boxes and lists say, remembering its search and masks for its notice.
    WindowRun::Request RunRequest();
    // Whether the search can run; if not (a pattern that does not compile, a group the replacement
    // names that the pattern lacks), the notice says why and nothing starts.
    bool SearchUsable(const SearchSettings &search);
    // How the form's boxes say changed files are written.
    FileForm ChosenForm() const;
    // Where the boxes say to look: what to leave out when folders are gathered, and at run time.
    FileSelection ChosenSelection() const;
    void ShowProgress(const RunProgress &progress, const QString &file);
    // mayRunWithoutUndo: the outcome is of the window's own run, which it may start again without
    // undo when no journal can be kept (a preview's plan is not).
    void ShowOutcome(const WindowRun::Outcome &outcome, bool mayRunWithoutUndo = true);
    // Starts the run as the boxes and lists say, keeping no undo journal this once.
    void ReplaceWithoutUndo();
    // A run or an undo ended: its notice shown, its failure in the error box, or the window closed
    // when that was asked meanwhile.
    void ShowEnd(RunNotice notice, const std::optional<FileFailure> &failure);
    // The notice of the last run, or the hint at rest before the first.
    void ShowLastRun();

    // The folder-pick and file-open dialogs (OpenFolders, OpenFiles).
    std::unique_ptr<FileDialogs> FDialogs;
    // Where a failed run is reported.
    std::unique_ptr<ErrorBox> FErrors;
    // The replacement job, whose Extensions() and FilesList() keep the last run's values.
    ReplaceJob FJob;
    // What the last run did, as the notice line tells it.
    RunNotice FLastRun;
    SearchSettings FRunSearch;   // the search of the run going on
    QString FRunMaskText;        // and its masks
    FileSelection FRunSelection; // and where it looks
    std::function<qint64()> FClock;
    std::function<void(const QString &path)> FBeforeReplace;
    // Where the stored layout put each control that moves or grows with the window.
    QHash<const QWidget *, QRect> FStoredGeometry;
    // Asked once: whether "Skip what git ignores" can be offered.
    bool FGitInstalled;
    // Declared after the job it runs, so that it ends first.
    WindowRun FRun;
};
