/*
 * Checks that the window and its controls take the colours of the light or dark system theme,
 * first by calling the static recolouring routine on small widget trees, then through a whole
 * window. The window tests share one path: a value written to an in-memory registry is read by the
 * theme manager, which the window takes its colours from, and the results are read back from
 * palettes or from grabbed pixels. The theme is set before the window is built, because several
 * tests check the colours it starts with. Later switches go through the same registry value while
 * the window is alive.
 */
#include "app/CheckBoxCaption.h"
#include "support/Hex.h"
#include "support/WindowFixture.h"

#include "platform/graphics/QtColor.h"
#include "platform/system/MemoryRegistry.h"
#include "platform/window/ErrorBox.h"
#include "support/InstantPauses.h"
#include "theme/ThemeManager.h"
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <QTest>
#include <gtest/gtest.h>

namespace {

// No colour group is given, so this reads the widget's current group, which depends on whether it
// is enabled and in the active window.
HexColor RoleColor(const QWidget *control, QPalette::ColorRole role)
{
    return {fromQColor(control->palette().color(role))};
}

// QLabel paints its text with WindowText, so that role is the one compared.
void ExpectLabel(const QWidget *label, TColor text)
{
    EXPECT_EQ(RoleColor(label, QPalette::WindowText), HexColor{text}) << label->objectName().toStdString();
}

// Edits and item views paint Text on Base, unlike labels, so both roles must match for readable
// contents.
void ExpectBox(const QWidget *box, TColor text, TColor background)
{
    EXPECT_EQ(RoleColor(box, QPalette::Text), HexColor{text}) << box->objectName().toStdString();
    EXPECT_EQ(RoleColor(box, QPalette::Base), HexColor{background}) << box->objectName().toStdString();
}

// The parent owns the new control and deletes it, so callers keep plain pointers. The object name
// is what identifies the control in a failure message.
template <typename Control> Control *Named(QWidget *parent, const char *name)
{
    auto *control = new Control(parent);
    control->setObjectName(name);
    return control;
}

TEST(ApplyToControl, RecolorsLabelsEditAndListBoxesAtAnyDepthAndNothingElse)
{
    QWidget host;
    auto *label = Named<QLabel>(&host, "label");
    auto *edit = Named<QLineEdit>(&host, "edit");
    auto *check = Named<QCheckBox>(&host, "check");
    auto *button = Named<QPushButton>(&host, "button");
    auto *panel = Named<QFrame>(&host, "panel");
    auto *inner = Named<QWidget>(panel, "inner");
    auto *deepLabel = Named<QLabel>(inner, "deepLabel");
    auto *deepList = Named<QListWidget>(inner, "deepList");
    auto *deepCheck = Named<QCheckBox>(inner, "deepCheck");
    // Palettes are copied before the call so that later equality checks catch a change to any
    // role. The QFrame matters here: QLabel and QListWidget both derive from QFrame, so
    // recolouring by that base class would wrongly include the panel.
    const QPalette checkBefore = check->palette(), buttonBefore = button->palette(),
                   panelBefore = panel->palette(), deepCheckBefore = deepCheck->palette();

    // With 0x202020 as background, boxes should get 0x2F2F2F, which is 0x0F more in each channel.
    TForm1::ApplyToControl(&host, clWhite, 0x202020);

    for (QWidget *l : {static_cast<QWidget *>(label), static_cast<QWidget *>(deepLabel)})
        ExpectLabel(l, 0xFFFFFF);
    for (QWidget *box : {static_cast<QWidget *>(edit), static_cast<QWidget *>(deepList)})
        ExpectBox(box, 0xFFFFFF, 0x2F2F2F);
    EXPECT_EQ(check->palette(), checkBefore);
    EXPECT_EQ(button->palette(), buttonBefore);
    EXPECT_EQ(panel->palette(), panelBefore);
    EXPECT_EQ(deepCheck->palette(), deepCheckBefore);
}

TEST(ApplyToControl, BoxBackgroundIsRaisedBy15AndClamped)
{
    QWidget host;
    auto *edit = Named<QLineEdit>(&host, "edit");
    // 0xF3 + 0x0F is 0x102, over the channel limit, so each channel stops at 0xFF.
    TForm1::ApplyToControl(&host, clBlack, 0xF3F3F3);
    ExpectBox(edit, 0x000000, 0xFFFFFF);
    // Unequal channels show that each is handled by itself: 0x10 becomes 0x1F, 0xF8 would reach
    // 0x107 and stops at 0xFF, 0x05 becomes 0x14. A plain sum would carry from the middle channel
    // into its neighbour. The edit is already 0xFFFFFF from the first call, so this also shows
    // that the shade comes from the argument and not from the box's present colour.
    TForm1::ApplyToControl(&host, clBlack, 0x10F805);
    ExpectBox(edit, 0x000000, 0x1FFF14);
}

// A window started under a system theme that the test sets.
class ThemedWindow : public ::testing::Test
{
protected:
    // The registry value says whether the light theme is in use, so dark is stored as 0. The
    // manager's monitor procedure is then called directly, which makes it take up the new value
    // before this returns.
    void SetSystemTheme(bool dark)
    {
        Registry.Set("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", "AppsUseLightTheme",
                     dark ? 0 : 1);
        Theme.RegMonitorProc();
    }

    // Call SetSystemTheme first when the starting colours matter. The caller owns the window and
    // must let it go before the fixture's theme manager is destroyed, as a local in the test body
    // does.
    std::unique_ptr<TForm1> Start()
    {
        return std::make_unique<TForm1>(Theme, std::make_unique<FakeDialogs>());
    }

    // A label or box added to the window is covered by the themed checks only once it is listed
    // here or in Boxes.
    static QList<QWidget *> Labels(TForm1 &f)
    {
        return {f.FoldersCaption(), f.FilesCaption(),         f.MaskCaption(), f.FindCaption(),
                f.WithCaption(),    f.CaseSensitiveCaption(), f.NoticeLine(),  f.RecursiveCaption()};
    }
    static QList<QWidget *> Boxes(TForm1 &f)
    {
        return {f.MaskBox(), f.FindBox(), f.WithBox(), f.FolderList(), f.FileList()};
    }

    static void ExpectThemed(TForm1 &f, TColor text, TColor box)
    {
        for (QWidget *label : Labels(f))
            ExpectLabel(label, text);
        for (QWidget *b : Boxes(f))
            ExpectBox(b, text, box);
    }

    // Must stay declared before Theme, which is built from it and destroyed before it.
    MemoryRegistry Registry;
    FXThemeManager Theme{Registry};
    InstantPauses Pauses; // the window's blend runs without waiting
};

TEST_F(ThemedWindow, StartsInTheSystemsThemeWithLabelsAndBoxesToMatch)
{
    struct Case
    {
        bool dark;
        TColor window, text, box;
    };
    // The box shades follow the same rule of adding 15: 0xF3F3F3 clamps to 0xFFFFFF and 0x202020
    // gives 0x2F2F2F.
    for (const Case &c :
         {Case{false, 0xF3F3F3, 0x000000, 0xFFFFFF}, Case{true, 0x202020, 0xFFFFFF, 0x2F2F2F}}) {
        SCOPED_TRACE(c.dark ? "dark" : "light");
        SetSystemTheme(c.dark);
        const std::unique_ptr<TForm1> form = Start();
        EXPECT_EQ(HexColor{form->Color()}, HexColor{c.window});
        ExpectThemed(*form, c.text, c.box);
    }
}

TEST_F(ThemedWindow, LeavesCheckBoxesButtonsAndTheTitleBarPanelAlone)
{
    SetSystemTheme(true);
    const std::unique_ptr<TForm1> form = Start();
    EXPECT_EQ(form->TitleBarControl(), form->TitleBar());
    const QList<QWidget *> untouched = {
        form->CaseSensitiveBox(),    form->RecursiveBox(),     form->TitleBar(),
        form->ReplaceButton(),       form->AddFoldersButton(), form->AddFilesButton(),
        form->DeleteFoldersButton(), form->DeleteFilesButton()};
    // Asks whether a role was set explicitly instead of comparing colours, since these controls
    // may still change shade with the application's palette.
    for (QWidget *control : untouched)
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Base})
            EXPECT_FALSE(control->palette().isBrushSet(QPalette::Active, role))
                << control->metaObject()->className() << " at " << control->x() << "," << control->y()
                << " role " << role;
    // The button text colour is read from the control's own font, and stays 0xD7821A while the
    // labels of the same dark window are white.
    for (CButton *b : {form->ReplaceButton(), form->AddFoldersButton(), form->AddFilesButton(),
                       form->DeleteFoldersButton(), form->DeleteFilesButton()})
        EXPECT_EQ(HexColor{b->Font().Color()}, HexColor{0xD7821A});
}

TEST_F(ThemedWindow, ApplyingTheThemeReachesControlsInsideContainersAtAnyDepth)
{
    SetSystemTheme(true);
    const std::unique_ptr<TForm1> form = Start();
    auto *panel = Named<QFrame>(form.get(), "panel");
    auto *inner = Named<QWidget>(panel, "inner");
    auto *label = Named<QLabel>(panel, "label");
    auto *edit = Named<QLineEdit>(inner, "edit");
    auto *list = Named<QListWidget>(inner, "list");
    // The controls above were added after the window was built, so the theme has to be applied
    // again to reach them.
    form->UpdateTheme(true);
    ExpectLabel(label, 0xFFFFFF);
    ExpectBox(edit, 0xFFFFFF, 0x2F2F2F);
    ExpectBox(list, 0xFFFFFF, 0x2F2F2F);
}

// A switch while the window is shown: the text follows at once, the boxes take the new theme's shade
// (not the old window colour under the new text), and the window blends over to the new colour.
TEST_F(ThemedWindow, FollowsASwitchOfTheSystemThemeWhileShown)
{
    SetSystemTheme(false);
    const std::unique_ptr<TForm1> form = Start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    SetSystemTheme(true);
    // Checked before the blend is drained, so text and boxes must already be right while the
    // window colour may still be on its way. Only after Drain is the final window colour compared.
    ExpectThemed(*form, 0xFFFFFF, 0x2F2F2F);
    ASSERT_TRUE(InstantPauses::Drain());
    EXPECT_EQ(HexColor{form->Color()}, HexColor{0x202020});

    // Switching back covers the other direction, with a window that has already blended once.
    SetSystemTheme(false);
    ExpectThemed(*form, 0x000000, 0xFFFFFF);
    ASSERT_TRUE(InstantPauses::Drain());
    EXPECT_EQ(HexColor{form->Color()}, HexColor{0xF3F3F3});
}

} // namespace

namespace {

// Lightness (0..255) of the pixel at `at` of what a widget shows.
int Lightness(QWidget *widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at).lightness();
}

// Runs look on the next modal dialog once it is up, then closes it.
void LookAtNextDialog(std::function<void(QDialog *)> look)
{
    // The look is queued before the dialog opens, because opening it blocks the caller. The zero
    // timer fires inside the dialog's own event loop, and reject() ends that loop so the test can
    // go on. The callback is copied into the lambda since this function has returned by then.
    QTimer::singleShot(0, [look] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        look(dialog);
        dialog->reject();
    });
}

// What the platform draws itself follows the theme too, switching with it: the pop-up menus, the
// check boxes, the file dialogs and the error box.
TEST_F(ThemedWindow, MenusCheckBoxesDialogsAndTheErrorBoxFollowTheTheme)
{
    SetSystemTheme(false);
    const std::unique_ptr<TForm1> form = Start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Dark comes first because the window started light, making both passes real switches.
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        SetSystemTheme(dark);
        QCoreApplication::processEvents(); // the palette reaches the widgets by posted events
        // Limits are used instead of exact colours because the style decides the precise shade. A
        // middle grey such as 0x80 fails both ways, while 0x20 passes as dark and 0xF3 as light.
        const auto expectShade = [dark](int lightness, const char *what) {
            if (dark)
                EXPECT_LT(lightness, 0x50) << what;
            else
                EXPECT_GT(lightness, 0xD0) << what;
        };

        QMenu *menu = form->FolderMenu();
        // popup() returns at once, unlike exec(), so the open menu can be grabbed here.
        menu->popup(form->mapToGlobal(QPoint(40, 100)));
        ASSERT_TRUE(menu->isVisible());
        expectShade(Lightness(menu, QPoint(menu->width() - 4, menu->height() / 2)), "menu");
        menu->hide();

        // Where the indicator sits depends on the style, so its rectangle is asked for and its
        // centre sampled.
        QStyleOptionButton option;
        option.initFrom(form->CaseSensitiveBox());
        const QRect indicator = form->CaseSensitiveBox()->style()->subElementRect(
            QStyle::SE_CheckBoxIndicator, &option, form->CaseSensitiveBox());
        expectShade(Lightness(form->CaseSensitiveBox(), indicator.center()), "check box");

        // The real dialogs are used here, as the window itself was given fakes.
        QtFileDialogs dialogs;
        LookAtNextDialog(
            [&](QDialog *dialog) { expectShade(Lightness(dialog, QPoint(3, 3)), "folder dialog"); });
        dialogs.OpenFolders(form.get());

        LookAtNextDialog([&](QDialog *dialog) { expectShade(Lightness(dialog, QPoint(3, 3)), "error box"); });
        MessageErrorBox errors;
        ShowErrorBox(errors, "Cannot create file \"x\".");
    }
}

// A dark desktop gets a dark window from its very first frame, before any event was handled.
TEST_F(ThemedWindow, TheFirstFrameOnADarkDesktopIsDark)
{
    SetSystemTheme(true);
    const std::unique_ptr<TForm1> form = Start();
    form->show();
    // grab() renders the widget directly, so no event loop has to run between show() and this
    // picture.
    const QImage first = form->grab().toImage();
    EXPECT_EQ(HexColor{fromQColor(first.pixelColor(10, 60))}, HexColor{0x202020});
    EXPECT_EQ(HexColor{fromQColor(first.pixelColor(10, 10))}, HexColor{0x202020}) << "the title bar";
}

} // namespace
