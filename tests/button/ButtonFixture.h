#pragma once

#include "button/Button.h"
#include "platform/graphics/QtColor.h"
#include "platform/system/MemoryRegistry.h"
#include "platform/window/ApplicationState.h"
#include "support/Hex.h"

#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimeZone>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// Every button test starts from the same world: no accent colour stored (so the default accent
// 0xD77800 is used), a fresh accent cache on a fixed clock, an active application, no global
// preset, a shown parent that keeps the focus in a line edit, and the pointer away from it.
class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetApplicationActiveOverride(true);
        parent.setGeometry(200, 200, 300, 200); // away from the pointer, which rests at 0, 0
        parent.setPalette(QPalette(QColor(0x20, 0x20, 0x20)));
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    void TearDown() override
    {
        SetApplicationActiveOverride(std::nullopt);
        pointAt(QPoint(0, 0));
    }

    // A button on the shown parent, of the size given.
    std::unique_ptr<CButton> makeButton(int width = 110, int height = 40)
    {
        auto button = std::make_unique<CButton>(accents, &parent);
        button->resize(width, height);
        button->show();
        return button;
    }

    // Paints now what is waiting to be painted on the parent, as the window system's next frame
    // would, without waiting for it.
    void paintPending()
    {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&parent, &request);
    }

    // Changes one value group of a button through its setter, as a form's code does.
    template <typename Group, typename Edit>
    static void change(CButton &b, const Group &(CButton::*get)() const, void (CButton::*set)(const Group &),
                       Edit edit)
    {
        Group group = (b.*get)();
        edit(group);
        (b.*set)(group);
    }

    // Moves the pointer as a user's mouse would: the window system tells the widgets under it.
    static void pointAt(const QPoint &global)
    {
        QCursor::setPos(global);
        QCoreApplication::processEvents();
    }
    static void pointAt(const QWidget &widget) { pointAt(widget.mapToGlobal(widget.rect().center())); }

    MemoryRegistry registry;
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(12, 0), QTimeZone::utc());
    // The buttons' accent colours, read from registry on a clock that stands still at now.
    AccentColorCache accents{registry, [this] { return now; }};
    QWidget parent;
    // Made first, so that the shown window gives the focus to it and not to a button.
    QLineEdit focusSink{&parent};
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
