// The window's own part of theming: the colours of its labels, edit boxes and list boxes.
#include "app/MainWindow.h"
#include "platform/graphics/QtColor.h"
#include "theme/ColorArithmetic.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>

namespace {

void SetColors(QWidget *control, std::initializer_list<std::pair<QPalette::ColorRole, TColor>> colors)
{
    QPalette palette = control->palette();
    for (auto [role, color] : colors)
        palette.setColor(role, toQColor(color));
    control->setPalette(palette);
}

// The colour the form is taking on. The form raises OnThemeChange before it changes its colour, so
// after a switch its own colour is still the old theme's, and boxes of that colour under text of the
// new theme would be unreadable (white on white, black on dark grey). At start-up both are the same.
TColor TargetBackground(FXForm &form)
{
    return form.CustomColors().Enabled
               ? form.Theme().ExtractColor(form.CustomColors(), FXColorType::fctBackGround)
               : form.Theme().ControlColors.BackGround;
}

void ApplyToBox(QWidget *box, TColor Text, TColor Bg)
{
    SetColors(box, {{QPalette::Text, Text}, {QPalette::Base, ChangeColorSat(Bg, 15)}});
}

} // namespace

void TForm1::FormCreate(QObject *)
{
    OnThemeChange = [this](QObject *Sender, FXThemeType ThemeChange, bool DarkTheme, TColor Accent) {
        ThemeChanged(Sender, ThemeChange, DarkTheme, Accent);
    };
    UpdateTheme(true);
}

void TForm1::ThemeChanged(QObject *, FXThemeType, bool DarkTheme, TColor)
{
    ColorControls(*this, DarkTheme);
}

void ColorControls(FXForm &Form, bool DarkTheme)
{
    TForm1::ApplyToControl(&Form, DarkTheme ? clWhite : clBlack, TargetBackground(Form));
}

void TForm1::ApplyToControl(QWidget *Control, TColor Text, TColor Bg)
{
    // Windows of their own (menus, overlays) are not controls of the container.
    for (QWidget *child : Control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (qobject_cast<QLabel *>(child))
            SetColors(child, {{QPalette::WindowText, Text}});
        else if (qobject_cast<QLineEdit *>(child) || qobject_cast<QAbstractScrollArea *>(child))
            ApplyToBox(child, Text, Bg);
        else if (!child->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            ApplyToControl(child, Text, Bg);
    }
}
