#include "../theme/HexColor.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

HexColor RoleColor(const QWidget *control, QPalette::ColorRole role)
{
    return {fromQColor(control->palette().color(role))};
}

void ExpectLabel(const QWidget *label, TColor text)
{
    EXPECT_EQ(RoleColor(label, QPalette::WindowText), HexColor{text}) << label->objectName().toStdString();
}

void ExpectBox(const QWidget *box, TColor text, TColor background)
{
    EXPECT_EQ(RoleColor(box, QPalette::Text), HexColor{text}) << box->objectName().toStdString();
    EXPECT_EQ(RoleColor(box, QPalette::Base), HexColor{background}) << box->objectName().toStdString();
}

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
    const QPalette checkBefore = check->palette(), buttonBefore = button->palette(),
                   panelBefore = panel->palette(), deepCheckBefore = deepCheck->palette();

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
    TForm1::ApplyToControl(&host, clBlack, 0xF3F3F3);
    ExpectBox(edit, 0x000000, 0xFFFFFF);
    TForm1::ApplyToControl(&host, clBlack, 0x10F805);
    ExpectBox(edit, 0x000000, 0x1FFF14);
}

} // namespace
