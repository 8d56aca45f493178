/*
 * Checks the text that ShowErrorBox hands to a box, with and without details.
 */
#include "platform/window/ErrorBox.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records messages instead of opening a window. It implements show alone, so details can reach it
// only as part of the message.
struct CapturingBox : ErrorBox
{
    void show(const QString &message) override { messages.append(message); }
    QStringList messages;
};

TEST(ErrorBox, TheGivenBoxReceivesTheMessages)
{
    CapturingBox box;
    ShowErrorBox(box, "Stream write error");
    EXPECT_EQ(box.messages, QStringList{"Stream write error"});
}

TEST(ErrorBox, DetailsFollowTheMessageInABoxWithoutADetailsArea)
{
    CapturingBox box;
    ShowErrorBox(box, "Stream write error", "File: /a.txt\nReason: No space left on device");
    // Empty details add nothing, not even the blank line that separates them above.
    ShowErrorBox(box, "Cannot create file \"/b.txt\". Permission denied.", "");
    EXPECT_EQ(box.messages,
              QStringList({"Stream write error\n\nFile: /a.txt\nReason: No space left on device",
                           "Cannot create file \"/b.txt\". Permission denied."}));
}

} // namespace
