/*
 * Turns the theme's light or dark colours and an accent into a QPalette and installs it for the
 * whole application. ThemePalette fills the palette from a freshly constructed colour set;
 * ApplyApplicationTheme puts the style in place first, then gives the resulting palette to the
 * application and to Qt's tooltips.
 */
#include "fluent/ApplicationTheme.h"
#include "fluent/ControlStyle.h"
#include "platform/graphics/QtColor.h"

#include "theme/ColorArithmetic.h"
#include "theme/ColorSets.h"

#include <QApplication>
#include <QStyle>
#include <QToolTip>
#include <utility>

QPalette ThemePalette(bool Dark, TColor Accent)
{
    const FXCompleteColorSets theme;
    const TColor back = Dark ? theme.DarkBackGround : theme.LightBackGround;
    const TColor interior = Dark ? theme.DarkBackGroundInterior : theme.LightBackGroundInterior;
    const TColor text = Dark ? theme.DarkForeGround : theme.LightForeGround;
    // Raised parts a step off the interior, toward the text.
    const TColor raised = ChangeColorLight(interior, Dark ? 8 : -8);
    const TColor grey = Dark ? 0x8A8A8A : 0x6D6D6D;

    // Starting from the button and window colours gives the bevel shades that go with them.
    QPalette palette(toQColor(raised), toQColor(back));
    const std::pair<QPalette::ColorRole, TColor> roles[] = {
        {QPalette::Window, back},      {QPalette::WindowText, text},
        {QPalette::Base, interior},    {QPalette::AlternateBase, raised},
        {QPalette::Text, text},        {QPalette::Button, raised},
        {QPalette::ButtonText, text},  {QPalette::ToolTipBase, back},
        {QPalette::ToolTipText, text}, {QPalette::PlaceholderText, grey},
        {QPalette::Highlight, Accent}, {QPalette::HighlightedText, GetTextColorFromBackground(Accent)},
        {QPalette::Link, Accent},      {QPalette::LinkVisited, Accent},
    };
    for (auto [role, color] : roles)
        palette.setColor(role, toQColor(color));
    // Setting a role without a group, as the loop above does, writes the active, inactive and
    // disabled groups alike, so the grey for disabled text has to follow that loop or it would be
    // overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, toQColor(grey));
    return palette;
}

void ApplyApplicationTheme(bool Dark, TColor Accent)
{
    // The application takes ownership of the style. The cast keeps later theme changes from
    // installing a new one each time.
    if (!dynamic_cast<FXControlStyle *>(QApplication::style()))
        QApplication::setStyle(new FXControlStyle);
    const QPalette palette = ThemePalette(Dark, Accent);
    // Setting the palette repaints every widget; an unchanged theme asks for nothing.
    if (QApplication::palette() != palette)
        QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}
