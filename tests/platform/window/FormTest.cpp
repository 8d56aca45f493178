/*
 * Checks the form's opacity, close query and background colour, then two free functions:
 * LockWindowUpdate, which holds one widget's updates at a time, and ResizeEdgesAt, which maps a
 * point to window edges.
 */
#include "platform/window/Form.h"
#include "platform/window/LockWindowUpdate.h"

#include <gtest/gtest.h>

TEST(Form, WindowAlphaIsAConstantOpacity)
{
    TForm form;
    // The value alone changes nothing; it takes effect when blending is switched on.
    form.SetAlphaBlendValue(150);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
    form.SetAlphaBlend(true);
    EXPECT_NEAR(form.windowOpacity(), 150 / 255.0, 1e-3);
    form.SetAlphaBlend(false);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
}

TEST(Form, CloseQueryCanKeepTheWindowOpen)
{
    TForm form;
    // Captured by reference, so the same handler refuses the first close and allows the second.
    bool allow = false;
    QObject *sender = nullptr;
    form.OnCloseQuery = [&](QObject *Sender, bool &CanClose) {
        sender = Sender;
        CanClose = allow;
    };
    form.show();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(sender, &form);
    allow = true;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, ColorIsTheBackground)
{
    TForm form;
    form.SetColor(0x202020);
    EXPECT_EQ(form.Color(), 0x202020);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0x20, 0x20, 0x20));
}

TEST(LockWindowUpdate, SuspendsOneWindowAtATime)
{
    QWidget first, second;
    EXPECT_TRUE(LockWindowUpdate(&first));
    EXPECT_FALSE(first.updatesEnabled());
    // Refused while first holds the lock, and second keeps its updates. Passing nullptr releases
    // the lock.
    EXPECT_FALSE(LockWindowUpdate(&second));
    EXPECT_TRUE(second.updatesEnabled());
    EXPECT_TRUE(LockWindowUpdate(nullptr));
    EXPECT_TRUE(first.updatesEnabled());
    EXPECT_TRUE(LockWindowUpdate(&second));
    // The lock outlasts the call, so it is released before the widgets are destroyed.
    LockWindowUpdate(nullptr);
}

// A frameless window is resized by the few pixels along its edges, corners taking two edges.
TEST(ResizeEdges, ABandAlongEachEdge)
{
    const QSize size(100, 80);
    // The band is six pixels deep: x from 0 to 5 is the left edge, and 94 to 99 the right edge of
    // a width of 100. The last row of a height of 80 is 79.
    const struct
    {
        QPoint at;
        Qt::Edges edges;
    } cases[] = {
        {{50, 40}, {}},
        {{0, 40}, Qt::LeftEdge},
        {{5, 40}, Qt::LeftEdge},
        {{6, 40}, {}},
        {{99, 40}, Qt::RightEdge},
        {{94, 40}, Qt::RightEdge},
        {{50, 0}, Qt::TopEdge},
        {{50, 79}, Qt::BottomEdge},
        {{1, 1}, Qt::LeftEdge | Qt::TopEdge},
        {{99, 79}, Qt::RightEdge | Qt::BottomEdge},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResizeEdgesAt(c.at, size), c.edges) << c.at.x() << "," << c.at.y();
}
