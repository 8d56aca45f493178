// The window's stored layout: every control with its place and size in 96-dpi client pixels,
// texts, fonts, tab order, Tag and handler.
#include "app/ButtonPictures.h"
#include "app/ButtonValues.h"
#include "app/CheckBoxCaption.h"
#include "app/EditBox.h"
#include "app/ListHabits.h"
#include "app/MainWindow.h"
#include "app/Tag.h"
#include "app/WindowText.h"
#include "job/FrontEnd.h"
#include "platform/graphics/QtColor.h"
#include "platform/system/GitFiles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

constexpr int ListItemHeight = 17;

// Draws list items the usual way but every one of them ListItemHeight pixels high, and asking for no
// width: the list gives each its own width, so a long path is elided rather than scrolled to.
class FixedHeightItems : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {0, ListItemHeight};
    }
};

QFont PixelFont(const QString &family, int pixelHeight)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    return font;
}

// Labels size themselves to their text; the stored widths fit the designed font, so a wider
// substitute font widens them rather than cutting their text.
void FitText(QLabel *label)
{
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

// A box that a caption on its left names starts after the caption, however wide its text made it;
// keepRight: the box keeps its right edge (it lines up with the column), else its width.
void FollowCaption(const QLabel *caption, QWidget *box, bool keepRight)
{
    const int start = caption->geometry().right() + 7;
    if (start <= box->x())
        return;
    const int right = box->geometry().right();
    box->move(start, box->y());
    if (keepRight)
        box->resize(right - start + 1, box->height());
}

template <typename Control> Control *Place(Control *control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel *MakeLabel(QWidget *parent, const QString &text, int fontHeight)
{
    auto *label = new QLabel(text, parent);
    label->setFont(PixelFont("Segoe UI", fontHeight));
    return label;
}

QLineEdit *MakeEdit(QWidget *parent, const QString &text, const QString &hint)
{
    auto *edit = new EditBox(text, parent);
    edit->setFont(PixelFont("Tahoma", 16));
    edit->setPlaceholderText(hint);
    // A mid grey, readable on the light and on the dark theme's boxes alike.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(0x8A, 0x8A, 0x8A));
    edit->setPalette(palette);
    return edit;
}

QListWidget *MakeList(QWidget *parent, QMenu *popup, QAction *deleteItem)
{
    auto *list = new QListWidget(parent);
    list->setFont(PixelFont("Segoe UI", 13));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new FixedHeightItems(list));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, toQColor(clBtnFace));
    list->setPalette(palette);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, popup,
                     [list, popup](const QPoint &pos) { popup->popup(list->viewport()->mapToGlobal(pos)); });
    AddListHabits(list, popup, deleteItem);
    return list;
}

// Buttons take their accent colours from the form's theme.
CButton *MakeButton(FXForm *parent, int tag, const QString &text)
{
    CButton *button = MakeFormButton(*parent, parent, text);
    SetTag(button, tag);
    return button;
}

// A small list button showing one of the program's pictures.
CButton *MakePictureButton(FXForm *parent, int tag, const TBitmap &picture)
{
    CButton *button = MakeButton(parent, tag, {});
    TPicture shown;
    shown.SetGraphic(&picture);
    button->SetBitmap(shown);
    return button;
}

QAction *MakeItem(QMenu *menu, const QString &caption, int tag)
{
    QAction *item = menu->addAction(caption);
    SetTag(item, tag);
    return item;
}

} // namespace

void TForm1Controls::CreateControls(FXForm &Form)
{
    Form.setWindowTitle(WindowText::tr("Quorvel - Text Replacement Tool"));
    Form.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The stored size is the smallest; a larger window gives the lists the room (TForm1::resizeEvent).
    Form.resize(594, 505);
    Form.setMinimumSize(594, 505);
    Form.SetBorderStyle(TFormBorderStyle::bsSingle);
    Form.setFont(PixelFont("Segoe UI", 11));
    Form.SetColor(clBtnFace);

    // The menus come first: the lists open them.
    FolderPopup = new QMenu(&Form);
    Add1 = MakeItem(FolderPopup, WindowText::tr("Add"), 0);
    N1 = FolderPopup->addSeparator();
    Delete1 = MakeItem(FolderPopup, WindowText::tr("Delete"), 1);
    ClearList1 = MakeItem(FolderPopup, WindowText::tr("Clear List"), 1);
    FilePopup = new QMenu(&Form);
    Add2 = MakeItem(FilePopup, WindowText::tr("Add"), 0);
    N2 = FilePopup->addSeparator();
    Delete2 = MakeItem(FilePopup, WindowText::tr("Delete"), 2);
    ClearList2 = MakeItem(FilePopup, WindowText::tr("Clear List"), 2);
    for (auto [menu, add] : {std::pair(FolderPopup, Add1), std::pair(FilePopup, Add2)}) {
        menu->setDefaultAction(add);
        QFont bold = menu->font();
        bold.setBold(true);
        add->setFont(bold);
    }

    TitleBarPanel1 = Place(new TitleBarPanel(&Form), 0, 0, 594, 22);

    Label1 = Place(MakeLabel(&Form, WindowText::tr("Folders to check"), 16), 32, 56, 112, 21);
    Label2 = Place(MakeLabel(&Form, WindowText::tr("Files to check"), 16), 32, 224, 92, 21);
    Label3 = Place(MakeLabel(&Form, WindowText::tr("File Extensions"), 16), 360, 56, 101, 21);
    Label4 = Place(MakeLabel(&Form, WindowText::tr("Replace Text:"), 16), 360, 144, 87, 21);
    Label5 = Place(MakeLabel(&Form, WindowText::tr("Replace With:"), 16), 360, 226, 94, 21);

    Box_Ext = Place(MakeEdit(&Form, DefaultMask, WindowText::tr("Extensions")), 360, 96, 121, 24);
    List_Folders = Place(MakeList(&Form, FolderPopup, Delete1), 32, 81, 225, 129);
    List_Files = Place(MakeList(&Form, FilePopup, Delete2), 32, 249, 225, 129);
    R_From = Place(MakeEdit(&Form, {}, WindowText::tr("Text Here")), 360, 169, 121, 24);
    R_To = Place(MakeEdit(&Form, {}, WindowText::tr("Text Here")), 360, 251, 121, 24);

    CButton1 = Place(MakeButton(&Form, 0, WindowText::tr("Replace")), 359, 314, 121, 40);
    CButton1->SetIcon(CButtonIcon::cicStart);
    // Beside Replace, and quieter: it writes nothing.
    CButton6 = Place(MakeButton(&Form, 0, WindowText::tr("Preview")), 488, 314, 98, 40);
    CButton6->SetFlatnes(true);
    CButton6->setToolTip(WindowText::tr("See every change before it is written (Ctrl+P, F5)"));
    const TDrawnBitmap plus = PlusPicture(), remove = DeletePicture();
    CButton2 = Place(MakePictureButton(&Form, 0, plus), 263, 81, 26, 26);
    CButton3 = Place(MakePictureButton(&Form, 0, plus), 263, 249, 26, 26);
    CButton4 = Place(MakePictureButton(&Form, 1, remove), 263, 113, 26, 26);
    CButton5 = Place(MakePictureButton(&Form, 2, remove), 263, 281, 26, 26);
    CButton4->SetFlatnes(true);
    CButton5->SetFlatnes(true);
    // The list buttons show only a picture; assistive technology says what they do.
    CButton2->setAccessibleName(WindowText::tr("Add folders"));
    CButton3->setAccessibleName(WindowText::tr("Add files"));
    CButton4->setAccessibleName(WindowText::tr("Remove selected folders"));
    CButton5->setAccessibleName(WindowText::tr("Remove selected files"));
    // Their tooltips say it to whoever points at them.
    CButton2->setToolTip(WindowText::tr("Add folders…"));
    CButton3->setToolTip(WindowText::tr("Add files…"));
    CButton4->setToolTip(WindowText::tr("Remove selected folders"));
    CButton5->setToolTip(WindowText::tr("Remove selected files"));
    // The captions above the lists and boxes name them (lists take no name from a buddy).
    Label1->setBuddy(List_Folders);
    Label2->setBuddy(List_Files);
    List_Folders->setAccessibleName(Label1->text());
    List_Files->setAccessibleName(Label2->text());
    Label3->setBuddy(Box_Ext);
    Label4->setBuddy(R_From);
    Label5->setBuddy(R_To);

    // The check boxes have no caption of their own; the labels over them stand in for it.
    ENB_Case = Place(new CaptionlessCheckBox(&Form), 359, 360, 122, 17);
    RecursiveFolders = Place(new CaptionlessCheckBox(&Form), 32, 384, 122, 17);
    Label6 = Place(new CheckBoxCaption(WindowText::tr("Case Sensitive"), ENB_Case, &Form), 383, 358, 82, 17);
    Label8 = Place(new CheckBoxCaption(WindowText::tr("Recursive Folders"), RecursiveFolders, &Form), 56, 382,
                   102, 17);
    // What gathering sub-folders and a run leave out, under the box that gathers them.
    ENB_Git = Place(new CaptionlessCheckBox(&Form), 32, 406, 122, 17);
    Label14 =
        Place(new CheckBoxCaption(WindowText::tr("Skip what git ignores"), ENB_Git, &Form), 56, 404, 130, 17);
    ENB_Git->setToolTip(gitInstalled()
                            ? WindowText::tr("Inside a git work tree, take only the files git lists "
                                             "and gather only the sub-folders that hold some")
                            : WindowText::tr("Needs git, which is not installed"));
    ENB_Git->setEnabled(gitInstalled());
    Label14->setEnabled(gitInstalled());
    Label15 = Place(MakeLabel(&Form, WindowText::tr("Exclude"), 13), 32, 478, 50, 17);
    Box_Exclude = Place(MakeEdit(&Form, {}, WindowText::tr("node_modules/, *.min.js")), 88, 474, 169, 24);
    Box_Exclude->setToolTip(
        WindowText::tr("Names to leave out, separated by \",\" or \";\": * stands for any text, ? for one "
                       "character. A name ending in / is a folder, left out when sub-folders are gathered; "
                       "the others are files of the listed folders. Version-control folders (.git, .hg, "
                       ".svn) are never gathered."));
    Label16 = Place(MakeLabel(&Form, WindowText::tr("Skip files over"), 13), 359, 478, 90, 17);
    Box_Size = Place(MakeEdit(&Form, {}, WindowText::tr("no limit")), 455, 474, 90, 24);
    Box_Size->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,12} ?[KMGkmg]?")), Box_Size));
    Box_Size->setToolTip(WindowText::tr("Files of the listed folders larger than this are left out: "
                                        "a number of bytes, or with K, M or G (500K, 10M, 1G)"));
    // How changed files are written: off, as UTF-8 with a byte-order mark and CR LF, which the
    // Windows programs these files are shared with expect.
    ENB_KeepForm = Place(new CaptionlessCheckBox(&Form), 32, 428, 122, 17);
    Label9 = Place(new CheckBoxCaption(WindowText::tr("Keep encoding and line breaks"), ENB_KeepForm, &Form),
                   56, 426, 180, 17);
    ENB_KeepForm->setToolTip(WindowText::tr(
        "Write each changed file in its own encoding and line breaks: only the replaced text "
        "changes. Off, changed files become UTF-8 with a byte-order mark and CR LF line breaks."));
    ENB_Utf8 = Place(new CaptionlessCheckBox(&Form), 56, 450, 122, 17);
    Label10 =
        Place(new CheckBoxCaption(WindowText::tr("UTF-8 where the code page falls short"), ENB_Utf8, &Form),
              80, 448, 200, 17);
    ENB_Utf8->setToolTip(
        WindowText::tr("A file whose code page cannot hold the replacement text becomes UTF-8 "
                       "instead of stopping the run"));
    ENB_Utf8->setEnabled(false);
    Label10->setEnabled(false);
    // How the search reads what it finds, under the notice in the column of Case Sensitive.
    ENB_Word = Place(new CaptionlessCheckBox(&Form), 359, 424, 122, 17);
    Label11 =
        Place(new CheckBoxCaption(WindowText::tr("Whole words only"), ENB_Word, &Form), 383, 422, 100, 17);
    ENB_Word->setToolTip(
        WindowText::tr("Replace only where neither the character before nor the one after is "
                       "a letter, a digit or \"_\""));
    ENB_KeepCase = Place(new CaptionlessCheckBox(&Form), 359, 444, 122, 17);
    Label12 = Place(new CheckBoxCaption(WindowText::tr("Keep letter case"), ENB_KeepCase, &Form), 383, 442,
                    100, 17);
    ENB_KeepCase->setToolTip(WindowText::tr("Write the replacement in the letter case of what it replaces: "
                                            "colour to color makes Colour Color and COLOUR COLOR"));
    // Right under the text it changes the meaning of.
    ENB_Regex = Place(new CaptionlessCheckBox(&Form), 359, 199, 122, 17);
    Label13 =
        Place(new CheckBoxCaption(WindowText::tr("Regular expression"), ENB_Regex, &Form), 383, 197, 110, 17);
    ENB_Regex->setToolTip(WindowText::tr("Find a regular expression (Perl's syntax). In Replace With, $1 or "
                                         "${name} puts a group back and $$ writes a $"));
    for (QWidget *control : std::initializer_list<QWidget *>{ENB_KeepForm, ENB_Utf8, ENB_Word, ENB_KeepCase,
                                                             ENB_Regex, ENB_Git, Box_Exclude, Box_Size})
        control->setAccessibleDescription(control->toolTip());
    Label15->setBuddy(Box_Exclude);
    Label16->setBuddy(Box_Size);

    const std::initializer_list<QLabel *> captions = {Label6,  Label8,  Label9,  Label10,
                                                      Label11, Label12, Label13, Label14};
    for (QLabel *caption : captions)
        caption->setFont(PixelFont("Segoe UI", 13));

    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label15, Label16})
        FitText(label);
    FollowCaption(Label15, Box_Exclude, true);
    FollowCaption(Label16, Box_Size, false);
    for (QLabel *caption : captions)
        FitText(caption);

    // The notice label keeps its size and aligns its text to the right.
    // Two lines, so that an outcome's numbers are shown whole.
    Label7 = new NoticeLabel(&Form);
    Label7->setGeometry(QRect(359, 380, 227, 36).marginsAdded(NoticeLabel::FocusRingRoom));
    Label7->setFont(PixelFont("Segoe UI", 12));
    Label7->SetNotice(RestingNotice(DefaultMask), RestingToolTip(false), false);

    // Tab walks the controls as they are read: down the left column, each list with its buttons, then
    // down the right one, ending at the notice.
    QWidget *tabOrder[] = {List_Folders,     CButton2,  CButton4,     List_Files, CButton3,    CButton5,
                           RecursiveFolders, ENB_Git,   ENB_KeepForm, ENB_Utf8,   Box_Exclude, Box_Ext,
                           R_From,           ENB_Regex, R_To,         CButton1,   CButton6,    ENB_Case,
                           Label7,           ENB_Word,  ENB_KeepCase, Box_Size};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Centred on the screen when first shown.
    Form.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Form.size(),
                                         Form.screen()->availableGeometry()));
}

void TForm1::ConnectHandlers()
{
    connect(CButton1, &CButton::OnClick, this, [this] { CButton1Click(CButton1); });
    connect(CButton6, &CButton::OnClick, this, &TForm1::Preview);
    connect(CButton2, &CButton::OnClick, this, [this] { AddFolders(CButton2); });
    connect(CButton3, &CButton::OnClick, this, [this] { AddFiles(CButton3); });
    connect(CButton4, &CButton::OnClick, this, [this] { Item_BT_Delete(CButton4); });
    connect(CButton5, &CButton::OnClick, this, [this] { Item_BT_Delete(CButton5); });
    connect(Add1, &QAction::triggered, this, [this] { AddFolders(Add1); });
    connect(Delete1, &QAction::triggered, this, [this] { Item_Delete(Delete1); });
    connect(ClearList1, &QAction::triggered, this, [this] { Clear_List(ClearList1); });
    connect(Add2, &QAction::triggered, this, [this] { AddFiles(Add2); });
    connect(Delete2, &QAction::triggered, this, [this] { Item_Delete(Delete2); });
    connect(ClearList2, &QAction::triggered, this, [this] { Clear_List(ClearList2); });
    connect(Label7, &NoticeLabel::DetailsRequested, this, &TForm1::ShowRunDetails);
}
