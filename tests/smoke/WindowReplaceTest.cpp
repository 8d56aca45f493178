// Drives the finished window on a real display as a user would: types the texts, adds a folder
// and a file through the buttons (the dialogs answered by the test), presses Replace and checks the
// files on disk. Input during a run comes through the X server (XTest), as a person's mouse and
// keyboard give it, so that nothing the toolkit does with input to a busy window is skipped.
#include "support/Hex.h"
#include "support/TempTree.h"
#include "support/WindowFixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <atomic>
#include <gtest/gtest.h>

namespace {

void Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

class WindowReplace : public WindowTest
{
};

// A mouse and a keyboard on the X server the window is shown on.
class XInput
{
public:
    XInput() : FDisplay(XOpenDisplay(nullptr)) {}
    ~XInput() { XCloseDisplay(FDisplay); }
    bool Open() const { return FDisplay != nullptr; }

    void Click(const QWidget *control)
    {
        const QPoint at = control->mapToGlobal(control->rect().center());
        XTestFakeMotionEvent(FDisplay, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
        XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
        XSync(FDisplay, False);
    }
    void Type(const char *lowercase)
    {
        for (const char *c = lowercase; *c; ++c) {
            const char name[] = {*c, 0};
            const KeyCode key = XKeysymToKeycode(FDisplay, XStringToKeysym(name));
            XTestFakeKeyEvent(FDisplay, key, True, CurrentTime);
            XTestFakeKeyEvent(FDisplay, key, False, CurrentTime);
        }
        XSync(FDisplay, False);
    }

private:
    Display *FDisplay;
};

// Takes the window's events until done says so; input and the run's hand-offs wake it.
template <typename Done> void TakeEventsUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Once a run is held inside its first replacement, a person clicks in the search box, types, and
// clicks Replace (now Stop) twice: the typing is dropped, not replayed after the run, and no click
// runs the replacement again, so no file holds the replacement twice.
TEST_F(WindowReplace, InputDuringARunIsDroppedNotReplayed)
{
    TempTree tree;
    for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
        tree.write(name, "colour\n");
        Form->FileList()->addItem(tree.path(name));
    }
    Form->FindBox()->setText("colour");
    QSemaphore entered, proceed;
    std::atomic_bool first = true;
    Form->SetBeforeReplace([&](const QString &) {
        if (first.exchange(false)) {
            entered.release();
            proceed.acquire();
        }
    });
    XInput input;
    ASSERT_TRUE(input.Open());
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->activateWindow();
    // The same typing reaches the window while no run goes on.
    input.Click(Form->WithBox());
    input.Type("colourx");
    TakeEventsUntil([&] { return Form->WithBox()->text() == "colourx"; });

    input.Click(Form->ReplaceButton());
    TakeEventsUntil([&] { return entered.tryAcquire(); });
    input.Click(Form->FindBox());
    input.Type("zzz");
    input.Click(Form->ReplaceButton());
    TakeEventsUntil([&] { return Form->Run().StopRequested(); });
    input.Click(Form->ReplaceButton());
    QCoreApplication::processEvents();
    proceed.release();
    AwaitRun();
    QCoreApplication::processEvents();

    EXPECT_FALSE(Form->Run().Running()) << "a click made during the run started another";
    EXPECT_EQ(Form->FindBox()->text(), "colour");
    EXPECT_EQ(hexBytes(tree.read("a.txt")), hexBytes("\xEF\xBB\xBF"
                                                     "colourx\r\n"));
    for (const char *name : {"b.txt", "c.txt"})
        EXPECT_EQ(hexBytes(tree.read(name)), hexBytes("colour\n")) << name;
}

// The window answers throughout a run: a 10 ms timer on its thread is never held up for a tenth of a
// second.
TEST_F(WindowReplace, TheWindowKeepsAnsweringDuringARun)
{
    TempTree tree;
    for (int i = 0; i < 400; ++i)
        tree.write(QString("folder/f%1.txt").arg(i), QByteArray(4096, 'a') + "colour\n");
    Form->FolderList()->addItem(tree.path("folder"));
    Form->FindBox()->setText("colour");
    Form->WithBox()->setText("color");
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));

    QElapsedTimer sinceTick;
    qint64 longestWait = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        if (Form->Run().Running())
            longestWait = std::max(longestWait, sinceTick.restart());
    });
    ticks.start(10);
    sinceTick.start();
    Click(Form->ReplaceButton());
    AwaitRun();
    ticks.stop();

    EXPECT_LT(longestWait, 100);
    EXPECT_EQ(hexBytes(tree.read("folder/f0.txt")),
              hexBytes("\xEF\xBB\xBF" + QByteArray(4096, 'a') + "color\r\n"));
}

TEST_F(WindowReplace, ReplaceThroughTheWindowRewritesTheMatchingFiles)
{
    TempTree tree;
    tree.write("folder/a.txt", "One Colour\ntwo colours\n");
    tree.write("folder/b.log", "colour\n");
    tree.write("folder/sub/c.txt", "colour\n");
    tree.write("other/d.log", "no match here\n");
    tree.write("other/e.log", "COLOUR\n");
    Dialogs->Folders << QStringList{tree.path("folder")};
    Dialogs->Files << QStringList{tree.path("other/d.log"), tree.path("other/e.log")};

    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Click(Form->AddFoldersButton());
    Click(Form->AddFilesButton());
    ASSERT_EQ(Items(Form->FolderList()), QStringList{tree.path("folder")});
    ASSERT_EQ(Items(Form->FileList()).size(), 2);
    QTest::keyClicks(Form->FindBox(), "colour");
    QTest::keyClicks(Form->WithBox(), "color");
    Click(Form->ReplaceButton());
    AwaitRun();

    EXPECT_EQ(hexBytes(tree.read("folder/a.txt")), hexBytes("\xEF\xBB\xBFOne color\r\ntwo colors\r\n"));
    EXPECT_EQ(hexBytes(tree.read("folder/b.log")), hexBytes("colour\n"));
    EXPECT_EQ(hexBytes(tree.read("folder/sub/c.txt")), hexBytes("colour\n"));
    EXPECT_EQ(hexBytes(tree.read("other/d.log")), hexBytes("no match here\n"));
    EXPECT_EQ(hexBytes(tree.read("other/e.log")), hexBytes("\xEF\xBB\xBF"
                                                           "color\r\n"));
}

} // namespace
