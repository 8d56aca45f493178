#include "app/FileDialogs.h"
#include "app/RunNotice.h"
#include "platform/system/ProgramLanguage.h"
#include "support/NextDialog.h"
#include "support/WindowFixture.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

// The program speaks one language: its own translation for the locale with Qt's for the same
// language, or English throughout, numbers included.

namespace {

struct Spoken
{
    const char *locale;
    QString title, foldersCaption, findCaption, placeholder, replace, addItem, notice, progress;
    // The file dialogs' titles (the program's), then Qt's own: a button box's Cancel, and the file
    // dialogs' "Look in:".
    QString foldersDialog, filesDialog, cancel, lookIn;
};

const Spoken english{"",
                     "Quorvel - Text Replacement Tool",
                     "Folders to check",
                     "Replace Text:",
                     "Text Here",
                     "Replace",
                     "Add",
                     "Masks: *.txt,*.text (split at , or ;)",
                     "Checking 1,200 of 20,000 files, 7 %\u2026",
                     "Add folders",
                     "Add files",
                     "Cancel",
                     "Look in:"};

const Spoken german{"de_DE",
                    "Quorvel - Werkzeug zum Ersetzen von Text",
                    "Zu prüfende Ordner",
                    "Zu ersetzender Text:",
                    "Text hier",
                    "Ersetzen",
                    "Hinzufügen",
                    "Masken: *.txt,*.text (Trenner , oder ;)",
                    "Prüfe 1.200 von 20.000 Dateien, 7 %\u2026",
                    "Ordner hinzufügen",
                    "Dateien hinzufügen",
                    "Abbrechen",
                    "Suchen in:"};

// The same words in another region, whose numbers may be written otherwise.
Spoken As(const char *locale, Spoken spoken, const QString &progress = {})
{
    spoken.locale = locale;
    if (!progress.isEmpty())
        spoken.progress = progress;
    return spoken;
}

class LanguageTest : public ::testing::TestWithParam<Spoken>
{
};

TEST_P(LanguageTest, WindowDialogsAndNumbersSpeakOneLanguage)
{
    const Spoken &expected = GetParam();
    const ProgramLanguage language{QLocale(QString::fromLatin1(expected.locale))};
    MemoryRegistry settings;
    FXThemeManager theme{settings};
    TForm1 form(theme, std::make_unique<FakeDialogs>(), std::make_unique<CapturedErrors>());

    EXPECT_EQ(form.windowTitle(), expected.title);
    EXPECT_EQ(form.FoldersCaption()->text(), expected.foldersCaption);
    EXPECT_EQ(form.FindCaption()->text(), expected.findCaption);
    EXPECT_EQ(form.FindBox()->placeholderText(), expected.placeholder);
    EXPECT_EQ(form.ReplaceButton()->Text(), expected.replace);
    const auto menus = form.findChildren<QMenu *>();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.first()->actions().first()->text(), expected.addItem);
    EXPECT_EQ(form.NoticeLine()->Notice(), expected.notice);
    EXPECT_EQ(ProgressNotice({1200, 20000, 70'000'000, 1'000'000'000}), expected.progress);

    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), expected.cancel);
    QtFileDialogs dialogs;
    for (const auto &[open, title] : {std::pair(&QtFileDialogs::OpenFolders, expected.foldersDialog),
                                      std::pair(&QtFileDialogs::OpenFiles, expected.filesDialog)}) {
        AnswerNextDialog([&](QFileDialog *dialog) {
            EXPECT_EQ(dialog->windowTitle(), title);
            const auto *lookIn = dialog->findChild<QLabel *>("lookInLabel");
            ASSERT_NE(lookIn, nullptr);
            EXPECT_EQ(lookIn->text(), expected.lookIn);
            dialog->reject();
        });
        (dialogs.*open)(nullptr);
    }
}

// English stays as it is in C and in English; a language without the program's translation gets no
// translation of Qt's either, nor its number format. German is the shipped translation; in Austria it
// keeps Austria's numbers.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageTest,
    ::testing::Values(As("C", english), As("en_US", english), As("en_GB", english), As("fr_FR", english),
                      german, As("de_AT", german, "Prüfe 1\u00A0200 von 20\u00A0000 Dateien, 7 %\u2026")),
    [](const ::testing::TestParamInfo<Spoken> &info) { return std::string(info.param.locale); });

} // namespace
