#include "app/PreviewWindow.h"
#include "app/PreviewDetails.h"
#include "button/Button.h"
#include "support/Hex.h"
#include "support/TempTree.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTreeView>

namespace {

const QByteArray bom("\xEF\xBB\xBF");

class PreviewWindowTest : public WindowTest
{
protected:
    QString File(const QString &relative) const { return Root.path(relative); }

    // Lists the files, types the texts and opens the preview, which is then waited for.
    PreviewWindow *OpenPreview(const QStringList &files, const QString &find, const QString &with)
    {
        for (const QString &file : files)
            Form->FileList()->addItem(File(file));
        Form->FindBox()->setText(find);
        Form->WithBox()->setText(with);
        QTest::mouseClick(Form->PreviewButton(), Qt::LeftButton);
        auto *preview = Form->findChild<PreviewWindow *>();
        if (preview)
            AwaitPreview(preview);
        return preview;
    }

    static void AwaitPreview(PreviewWindow *preview)
    {
        while (preview->Run().Running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Opens the file at row and waits for its occurrences, read on the model's thread.
    static QModelIndex Open(PreviewWindow *preview, int row, int occurrences)
    {
        PreviewModel &model = preview->Model();
        const QModelIndex file = model.index(row, PreviewModel::Where);
        preview->Changes()->expand(file);
        while (model.rowCount(file) < occurrences)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return file;
    }

    static void Untick(PreviewModel &model, const QModelIndex &index)
    {
        ASSERT_TRUE(model.setData(index, Qt::Unchecked, Qt::CheckStateRole));
    }

    TempTree Root;
};

// What is ticked is what is written: one occurrence of a file left out, a whole file left out, the
// rest replaced as a plain run would; the window then closes and the main window tells the outcome.
TEST_F(PreviewWindowTest, ReplaceWritesExactlyTheTickedOccurrences)
{
    Root.write(File("a.txt"), "foo 1\nfoo 2\nfoo 3\n");
    Root.write(File("b.txt"), "foo\n");
    Root.write(File("c.txt"), "nothing\n");
    QPointer<PreviewWindow> preview = OpenPreview({"a.txt", "b.txt", "c.txt"}, "foo", "bar");
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowModality(), Qt::WindowModal);
    PreviewModel &model = preview->Model();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, PreviewModel::Where).data().toString(), File("a.txt"));
    EXPECT_EQ(model.index(0, PreviewModel::Before).data().toString(), "3 occurrences");
    EXPECT_EQ(preview->ReplaceButton()->Text(), "Replace 4 occurrences in 2 files");

    const QModelIndex a = Open(preview, 0, 3);
    const QModelIndex second = model.index(1, PreviewModel::Where, a);
    EXPECT_EQ(second.data().toString(), "line 2");
    EXPECT_EQ(model.index(1, PreviewModel::Before, a).data().toString(), "foo 2");
    EXPECT_EQ(model.index(1, PreviewModel::After, a).data().toString(), "bar 2");
    EXPECT_EQ(model.index(1, PreviewModel::After, a).data(PreviewModel::ChangedStretchRole).toPoint(),
              QPoint(0, 3));
    Untick(model, second);
    Untick(model, model.index(1, PreviewModel::Where));
    EXPECT_EQ(a.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::PartiallyChecked);
    EXPECT_EQ(model.index(0, PreviewModel::Before).data().toString(), "2 of 3 occurrences");
    EXPECT_EQ(preview->ReplaceButton()->Text(), "Replace 2 occurrences in 1 file");

    // The selected file's diff follows its ticks: the one for the ticks as they are now comes last.
    preview->Changes()->setCurrentIndex(a);
    while (!preview->Diff()->toPlainText().contains("\n foo 2\n"))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QString diff = preview->Diff()->toPlainText();
    EXPECT_TRUE(diff.contains("\n+bar 3\n") && !diff.contains("+bar 2")) << diff.toStdString();

    QTest::mouseClick(preview->ReplaceButton(), Qt::LeftButton);
    AwaitPreview(preview);
    EXPECT_EQ(hexBytes(Root.read(File("a.txt"))), hexBytes(bom + "bar 1\r\nfoo 2\r\nbar 3\r\n"));
    EXPECT_EQ(Root.read(File("b.txt")), "foo\n");
    EXPECT_EQ(Root.read(File("c.txt")), "nothing\n");
    EXPECT_FALSE(preview && preview->isVisible());
    EXPECT_EQ(Form->NoticeLine()->Notice(), "1 of 1 file changed, 2 replacements");
    EXPECT_EQ(Errors->Messages, QStringList());
}

// A file edited after its preview is not written from the stale plan: the others are, and it is
// shown again as it is now, with the person told why.
TEST_F(PreviewWindowTest, AFileChangedSinceItsPreviewIsPreviewedAgainNotWritten)
{
    Root.write(File("a.txt"), "foo\n");
    Root.write(File("b.txt"), "foo\n");
    QPointer<PreviewWindow> preview = OpenPreview({"a.txt", "b.txt"}, "foo", "bar");
    ASSERT_TRUE(preview);
    Root.write(File("b.txt"), "foo foo\n");
    QTest::mouseClick(preview->ReplaceButton(), Qt::LeftButton);
    while (preview->Model().rowCount() != 1 || preview->Run().Running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    EXPECT_EQ(Root.read(File("a.txt")), bom + "bar\r\n");
    EXPECT_EQ(Root.read(File("b.txt")), "foo foo\n");
    ASSERT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->Status()->text().startsWith("Changed since the preview, so not written: 1 file."))
        << preview->Status()->text().toStdString();
    EXPECT_EQ(preview->Model().index(0, PreviewModel::Before).data().toString(), "2 occurrences");
    EXPECT_TRUE(Form->NoticeLine()->Notice().contains("skipped \"b.txt\""))
        << Form->NoticeLine()->Notice().toStdString();
    preview->close();
}

// Keeping the form writes each file in its own encoding and line breaks; the second choice is only
// open while the first is ticked, and lets a code-page file that cannot hold the text become UTF-8.
TEST_F(PreviewWindowTest, KeepFormChoicesDecideHowChangedFilesAreWritten)
{
    EXPECT_FALSE(Form->Utf8FallbackBox()->isEnabled());
    const struct
    {
        bool keep, utf8;
        QByteArray lf, ansi; // as written; ansi empty: the run stops at it
    } cases[] = {
        {false, false, bom + "\xCE\xA9\r\n", bom + "\xCE\xA9 \xE2\x82\xAC\r\n"},
        {true, false, "\xCE\xA9\n", ""},
        {true, true, "\xCE\xA9\n", bom + "\xCE\xA9 \xE2\x82\xAC\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.keep << c.utf8);
        Root.write(File("lf.txt"), "summer\n");
        Root.write(File("ansi.txt"), "summer \x80\r\n"); // Windows-1252: the euro sign
        Form->FileList()->clear();
        Form->FileList()->addItems({File("lf.txt"), File("ansi.txt")});
        Form->FindBox()->setText("summer");
        Form->WithBox()->setText("Ω"); // not in the code page
        Form->KeepFormBox()->setChecked(c.keep);
        EXPECT_EQ(Form->Utf8FallbackBox()->isEnabled(), c.keep);
        Form->Utf8FallbackBox()->setChecked(c.utf8);
        Errors->Messages.clear();
        QTest::mouseClick(Form->ReplaceButton(), Qt::LeftButton);
        AwaitRun();
        EXPECT_EQ(hexBytes(Root.read(File("lf.txt"))), hexBytes(c.lf));
        EXPECT_EQ(hexBytes(Root.read(File("ansi.txt"))),
                  hexBytes(c.ansi.isEmpty() ? QByteArray("summer \x80\r\n") : c.ansi));
        EXPECT_EQ(Errors->Messages.size(), c.ansi.isEmpty() ? 1 : 0);
    }
}

// Each occurrence on its line, counted across every kind of line break, long lines cut around it,
// and a line break inside an occurrence shown as a sign.
TEST(OccurrenceLines, NumberMarkAndCutEachLine)
{
    const QString text =
        QStringLiteral("a\r\nb x\rc\nx d\r\n") + QString(100, u'-') + "x" + QString(150, u'=');
    const QList<OccurrenceLine> lines =
        OccurrenceLines(text, {{5, 1}, {9, 1}, {114, 1}}, TextSearch({.with = "YY"}));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].line, 2);
    EXPECT_EQ(lines[0].before, "b x");
    EXPECT_EQ(lines[0].after, "b YY");
    EXPECT_EQ(std::pair(lines[0].afterAt, lines[0].afterLength), std::pair(qsizetype(2), qsizetype(2)));
    EXPECT_EQ(lines[1].line, 4);
    EXPECT_EQ(lines[1].before, "x d");
    EXPECT_EQ(lines[2].line, 5);
    EXPECT_EQ(lines[2].before, "…" + QString(60, u'-') + "x" + QString(100, u'=') + "…");
    EXPECT_EQ(lines[2].beforeAt, 61);

    const QList<OccurrenceLine> spanning = OccurrenceLines("one\r\ntwo", {{2, 4}}, TextSearch({.with = "-"}));
    ASSERT_EQ(spanning.size(), 1);
    EXPECT_EQ(spanning[0].before, "one⏎two");
    EXPECT_EQ(spanning[0].after, "on-wo");

    // Keeping letter case, each line shows what its own occurrence becomes.
    const QList<OccurrenceLine> cased =
        OccurrenceLines("Colour\nCOLOUR", {{0, 6}, {7, 6}}, TextSearch({.with = "color", .keepCase = true}));
    ASSERT_EQ(cased.size(), 2);
    EXPECT_EQ(cased[0].after, "Color");
    EXPECT_EQ(cased[1].after, "COLOR");

    // A pattern's match is shown whole, across the lines it spans, with its groups filled in.
    const TextSearch pattern({.find = "(?s)<(\\w+)>.*?</\\1>", .with = "[$1]", .regex = true});
    const QString marked = "a <b>x\r\ny</b> c";
    const QList<OccurrenceLine> groups =
        OccurrenceLines(marked, pattern.findAll(marked).occurrences, pattern);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].before, "a <b>x⏎y</b> c");
    EXPECT_EQ(groups[0].beforeLength, 10); // CR LF shown as one sign
    EXPECT_EQ(groups[0].after, "a [b] c");
}

} // namespace
