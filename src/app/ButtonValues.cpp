/*
 * Gives a button its look by filling small value structures and passing each to the matching
 * setter. MakeFormButton creates a button, sets its own text and then runs it through
 * SetCommonButtonValues, so its caption is the one thing here that differs between buttons.
 */
#include "app/ButtonValues.h"

#include "fluent/Form.h"

void SetCommonButtonValues(CButton &button)
{
    button.SetSegoeIcon(QString(QChar(0xE734)));

    CButtonGradientSet gradient;
    gradient.Enabled = false;
    gradient.Enter = clFuchsia;
    gradient.Leave = clRed;
    gradient.Down = clMaroon;
    button.SetGradient(gradient);

    // The font comes in by value, so the button's own font is changed only by the setter that
    // receives the result. Properties not named here carry over from that font; the height is
    // passed negated, 16 becoming -16.
    auto fontOf = [](TFont font, const char *name, int height) {
        font.SetName(name);
        font.SetHeight(-height);
        font.SetColor(0xD7821A);
        font.SetStyle({});
        return font;
    };
    button.SetFont(fontOf(button.Font(), "Segoe UI Semibold", 16));
    button.SetSubFont(fontOf(button.SubTextFont(), "Segoe UI", 13));
    button.SetFontAutoSize({.Enabled = false, .Max = -1, .Min = -1});
    button.SetSubText("Hello World!");
    button.SetState(CButtonState::mbsLeave);

    CButtonColors colors;
    colors.Enter = 0x82B9B6;
    colors.Leave = 0x5A918E;
    colors.Down = 0x326966;
    colors.BLine = 0x326966;
    button.SetColors(colors);

    // Starts from the button's current preset, so fields not assigned below keep their values; the
    // colour structures, in contrast, start from their type's defaults.
    CButtonPresets preset = button.Preset();
    preset.Color = clBlue;
    preset.Kind = CButtonPreset::cbprCustom;
    preset.PenColorAuto = true;
    preset.ApplyOnce = false;
    preset.IgnoreGlobalSync = false;
    button.ApplyPreset(preset);

    CButtonUnderLine underLine;
    underLine.SetUline(true);
    underLine.SetULRound(true);
    underLine.SetUlThick(6);
    button.SetUnderLine(underLine);

    CButtonColors textColors;
    textColors.Enter = clWhite;
    textColors.Leave = clWhite;
    textColors.Down = clWhite;
    textColors.BLine = clBlack;
    button.SetTextColors(textColors);

    button.SetPen({.Color = 0xF3F3F3,
                   .Width = 0,
                   .EnableAlternativeColors = false,
                   .FormSyncedColor = false,
                   .AltPressColor = clBlack,
                   .AltHoverColor = clBlack,
                   .GlobalPresetExcept = false});

    // Read, changed and written back like the preset, which keeps the animation settings not named
    // here.
    CButtonAnimations animations = button.Animations();
    animations.PressAnimation = false;
    animations.PADelay = 2;
    animations.PAShrinkAmount = 6;
    animations.PAAnimateEngine = CButtonAnimateEngine::cbneAtDraw;
    animations.FadeAnimation = true;
    animations.FASpeed = 10;
    button.SetAnimations(animations);
}

CButton *MakeFormButton(FXForm &form, QWidget *parent, const QString &text)
{
    auto *button = new CButton(form.Theme().Accents(), parent);
    button->SetText(text);
    SetCommonButtonValues(*button);
    return button;
}
