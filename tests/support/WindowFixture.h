#pragma once

#include "app/MainWindow.h"
#include "platform/system/MemoryRegistry.h"
#include "platform/window/ErrorBox.h"
#include "support/QtPrinters.h"
#include "theme/ThemeManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Answers the window's dialogs with prepared picks, one per opening; an unprepared opening is a cancel.
class FakeDialogs : public FileDialogs
{
public:
    QList<QStringList> Folders;
    QList<QStringList> Files;
    QStringList OpenFolders(QWidget *) override
    {
        return Folders.isEmpty() ? QStringList() : Folders.takeFirst();
    }
    QStringList OpenFiles(QWidget *) override { return Files.isEmpty() ? QStringList() : Files.takeFirst(); }
};

// Keeps what the window would show in its error box.
class CapturedErrors : public ErrorBox
{
public:
    void show(const QString &message) override { Messages << message; }
    QStringList Messages;
};

// A window whose dialogs the test answers and whose error reports it keeps, on a theme of its own
// with no settings stored (light, the default accent).
class WindowTest : public ::testing::Test
{
protected:
    WindowTest()
    {
        // The runs' undo journal goes to a folder of the test's, not the user's.
        qputenv("XDG_STATE_HOME", QFile::encodeName(State.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(State.path() + "/config"));
        auto dialogs = std::make_unique<FakeDialogs>();
        Dialogs = dialogs.get();
        auto errors = std::make_unique<CapturedErrors>();
        Errors = errors.get();
        Form = std::make_unique<TForm1>(Theme, std::move(dialogs), std::move(errors));
    }

    static QStringList Items(const QListWidget *list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    // Lets the window's thread take events until the run going on has ended and been shown; the
    // run's end wakes it, so nothing waits on a clock.
    void AwaitRun()
    {
        while (Form->Run().Running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    QTemporaryDir State;
    MemoryRegistry Settings;
    FXThemeManager Theme{Settings};
    FakeDialogs *Dialogs;
    CapturedErrors *Errors;
    std::unique_ptr<TForm1> Form;
};
