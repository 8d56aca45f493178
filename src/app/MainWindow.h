#pragma once

#include "app/FileDialogs.h"
#include "app/core/ReplaceJob.h"
#include "button/Button.h"
#include "platform/Colors.h"
#include "theme/ThemeControl.h"

#include <QWidget>
#include <memory>

class CheckBoxCaption;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;

// The program's only window: the folder and file lists with their commands, the mask, search and
// replacement boxes, the two check boxes and the Replace command.
class TForm1 : public QWidget
{
public:
    explicit TForm1(std::unique_ptr<FileDialogs> dialogs = std::make_unique<QtFileDialogs>());

    // The controls, all owned by the window (created by CreateControls).
    QLabel *Label1;
    QLineEdit *Box_Ext;
    QListWidget *List_Folders;
    QWidget *TitleBarPanel1;
    QLabel *Label2;
    QListWidget *List_Files;
    QLabel *Label3;
    QLabel *Label4;
    QLineEdit *R_From;
    QLabel *Label5;
    QLineEdit *R_To;
    CButton *CButton1;
    QMenu *FolderPopup;
    QMenu *FilePopup;
    QAction *Add1;
    QAction *N1;
    QAction *Delete1;
    QAction *ClearList1;
    QAction *Add2;
    QAction *N2;
    QAction *Delete2;
    QAction *ClearList2;
    CButton *CButton2;
    CButton *CButton3;
    CButton *CButton4;
    CButton *CButton5;
    QCheckBox *ENB_Case;
    CheckBoxCaption *Label6;
    QLabel *Label7;
    QCheckBox *RecursiveFolders;
    CheckBoxCaption *Label8;

    // Handlers; Sender is the control or menu item that raised them.
    void AddFolders(QObject *Sender);
    void AddFiles(QObject *Sender);
    void Item_BT_Delete(QObject *Sender);
    void Item_Delete(QObject *Sender);
    void Clear_List(QObject *Sender);
    void CButton1Click(QObject *Sender);
    // The window's OnThemeChange: text white on a dark theme, black otherwise, over boxes a shade
    // lighter than the window's colour at that moment.
    void ThemeChanged(QObject *Sender, FXThemeType ThemeChange, bool DarkTheme, TColor Accent);
    // Gives the labels, edit boxes and list boxes inside Control, at any depth, the text colour
    // Text; the boxes get Bg raised by 15 in each channel. Nothing else changes.
    static void ApplyToControl(QWidget *Control, TColor Text, TColor Bg);

private:
    // Builds every control with its place, texts, fonts, tab order and Tag, and wires the handlers.
    void CreateControls();
    // The list that a list command acts on: Tag 1 is the folder list, any other the file list.
    QListWidget *ListOf(const QObject *Sender) const;

    // The folder-pick and file-open dialogs (OpenFolders, OpenFiles).
    std::unique_ptr<FileDialogs> FDialogs;
    // The replacement job, whose Extensions and FilesList keep the last run's values.
    ReplaceJob FJob;
};

// The program-wide reference to the one window.
extern TForm1 *Form1;
