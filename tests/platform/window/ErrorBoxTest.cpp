#include "platform/window/ErrorBox.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct CapturingBox : ErrorBox
{
    void show(const QString &message) override { messages.append(message); }
    QStringList messages;
};

TEST(ErrorBox, InstalledBoxReceivesTheMessages)
{
    CapturingBox box;
    ErrorBox::install(&box);
    ShowErrorBox("Stream write error");
    ErrorBox::install(nullptr);
    EXPECT_EQ(box.messages, QStringList{"Stream write error"});
    EXPECT_NE(&ErrorBox::current(), &box);
}

TEST(ErrorBox, DetailsFollowTheMessageInABoxWithoutADetailsArea)
{
    CapturingBox box;
    ErrorBox::install(&box);
    ShowErrorBox("Stream write error", "File: /a.txt\nReason: No space left on device");
    ShowErrorBox("Cannot create file \"/b.txt\". Permission denied.", "");
    ErrorBox::install(nullptr);
    EXPECT_EQ(box.messages,
              QStringList({"Stream write error\n\nFile: /a.txt\nReason: No space left on device",
                           "Cannot create file \"/b.txt\". Permission denied."}));
}

} // namespace
