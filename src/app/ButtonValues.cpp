#include "app/ButtonValues.h"

void SetCommonButtonValues(CButton &button)
{
    button.SetSegoeIcon(QString(QChar(0xE734)));

    CButtonGradientSet &gradient = button.GradientOptions();
    gradient.Enabled = false;
    gradient.Enter = clFuchsia;
    gradient.Leave = clRed;
    gradient.Down = clMaroon;

    for (auto [font, name, height] : {std::tuple(&button.Font(), "Segoe UI Semibold", 16),
                                      std::tuple(&button.SubTextFont(), "Segoe UI", 13)}) {
        font->SetName(name);
        font->SetHeight(-height);
        font->SetColor(0xD7821A);
        font->SetStyle({});
    }
    CButtonFontAutoSize &autoSize = button.FontAutoSize();
    autoSize.Enabled = false;
    autoSize.Max = -1;
    autoSize.Min = -1;
    button.SetSubText("Hello World!");
    button.SetState(CButtonState::mbsLeave);

    CButtonColors &colors = button.Colors();
    colors.Enter = 0x82B9B6;
    colors.Leave = 0x5A918E;
    colors.Down = 0x326966;
    colors.BLine = 0x326966;

    CButtonPresets &preset = button.Preset();
    preset.Color = clBlue;
    preset.Kind = CButtonPreset::cbprCustom;
    preset.PenColorAuto = true;
    preset.ApplyOnce = false;
    preset.IgnoreGlobalSync = false;

    CButtonUnderLine &underLine = button.UnderLine();
    underLine.SetUline(true);
    underLine.SetULRound(true);
    underLine.SetUlThick(6);

    CButtonColors &textColors = button.TextColors();
    textColors.Enter = clWhite;
    textColors.Leave = clWhite;
    textColors.Down = clWhite;
    textColors.BLine = clBlack;

    CButtonPen &pen = button.Pen();
    pen.Color = 0xF3F3F3;
    pen.Width = 0;
    pen.EnableAlternativeColors = false;
    pen.FormSyncedColor = false;
    pen.GlobalPresetExcept = false;
    pen.AltHoverColor = clBlack;
    pen.AltPressColor = clBlack;

    CButtonAnimations &animations = button.Animations();
    animations.PressAnimation = false;
    animations.PADelay = 2;
    animations.PAShrinkAmount = 6;
    animations.PAAnimateEngine = CButtonAnimateEngine::cbneAtDraw;
    animations.FadeAnimation = true;
    animations.FASpeed = 10;
}
