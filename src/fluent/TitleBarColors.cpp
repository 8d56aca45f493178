/*
 * Colours a form's custom title bar for its normal, hovered, pressed and inactive states, working
 * out each shade from one background and one text colour.
 */
#include "fluent/TitleBarColors.h"
#include "platform/window/Form.h"
#include "theme/ColorArithmetic.h"

void PrepareCustomTitleBar(TForm &TitleBar, TColor Background, TColor Foreground)
{
    // Each colour picks its direction from its own lightness. A background of 240 gives CB -30 and
    // SCB -15, while text of 20 gives CF 30 and SCF 15.
    const int CB = GetColorLight(Background) >= 100 ? -30 : 30;
    const int CF = GetColorLight(Foreground) >= 100 ? -30 : 30;
    const int SCB = CB / 2;
    const int SCF = CF / 2;

    TTitleBar &bar = TitleBar.CustomTitleBar();
    bar.SetBackgroundColor(Background);
    bar.SetInactiveBackgroundColor(Background);
    bar.SetButtonBackgroundColor(Background);
    bar.SetButtonHoverBackgroundColor(ChangeColorLight(Background, SCB));
    bar.SetButtonInactiveBackgroundColor(Background);
    bar.SetButtonPressedBackgroundColor(ChangeColorLight(Background, CB));
    bar.SetForegroundColor(Foreground);
    bar.SetButtonForegroundColor(Foreground);
    bar.SetButtonHoverForegroundColor(ChangeColorLight(Foreground, SCF));
    bar.SetInactiveForegroundColor(ChangeColorLight(Foreground, CF));
    bar.SetButtonInactiveForegroundColor(ChangeColorLight(Foreground, CF));
    bar.SetButtonPressedForegroundColor(ChangeColorLight(Foreground, CF));
}
