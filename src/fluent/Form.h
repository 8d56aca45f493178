#pragma once

#include "platform/graphics/Rect.h"
#include "platform/window/Form.h"
#include "platform/window/TitleBarPanel.h"
#include "theme/ColorSets.h"
#include "theme/ThemeControl.h"
#include "theme/ThemeManager.h"

#include <cstdint>
#include <functional>
#include <memory>

// The base of the program's top-level windows in the Fluent style: the background follows the
// theme manager it is given (or CustomColors) and a change is blended in over 80 ms while the window is
// visible; a custom title bar coloured from the background; constant window alpha 251 (the Mica
// effect); a black translucent overlay window that dims the form (the smoke effect); the tooltip
// class and the application palette of the theme; and every theme update passed on to child
// controls that are FXControl and announced through OnThemeChange before the colour changes.
//
// Animation runs hold the form only through a guard, so a form destroyed while a blend or fade is
// still delivering is not touched by the remaining steps.
class FXForm : public TForm, public FXControl
{
public:
    // The form with its stored design: LoadDesign creates its controls, then the form initialises.
    // Theme must outlive the form.
    FXForm(FXThemeManager &Theme, QWidget *aOwner, const std::function<void(FXForm &)> &LoadDesign);
    // The form without a stored design; Dummy is kept for the platform's signature.
    explicit FXForm(FXThemeManager &Theme, QWidget *aOwner = nullptr, std::int32_t Dummy = 0);
    ~FXForm() override;

    // Initialisation shared by both constructors; overrides what a design set for MicaEffect and
    // AllowThemeChangeAnimation.
    void InitForm();

    // The theme the form follows, for its controls to take as well.
    FXThemeManager &Theme() const { return FTheme; }

    bool IsContainer() override { return true; }
    void UpdateTheme(bool UpdateChildren) override;

    bool MicaEffect() const { return FMicaEffect; }
    void SetMicaEffect(bool Value);
    bool SmokeEffect() const { return FSmokeEffect; }
    void SetSmokeEffect(bool Value);
    FXColorSets &CustomColors() { return *FCustomColors; }
    // The form owns the given set from now on.
    void SetCustomColors(std::unique_ptr<FXColorSets> Value) { FCustomColors = std::move(Value); }
    bool AllowThemeChangeAnimation() const { return FAllowThemeChangeAnim; }
    void SetAllowThemeChangeAnimation(bool Value) { FAllowThemeChangeAnim = Value; }
    bool FullScreen() const { return FFullScreen; }
    // Accepted and ignored: there is no full-screen mode.
    void SetFullScreen(bool Value);
    FXThemeChange OnThemeChange;

    // The overlay's close query: refused while the smoke effect is on.
    void FormCloseIgnore(QObject *Sender, bool &CanClose);
    // The window system reports a new colourisation: re-read the settings, update every form, and
    // this one once more.
    void WM_DWMColorizationColorChanged();

    // The title-bar panel, or null when the system is too old for a custom title bar.
    TitleBarPanel *TitleBarControl() const { return TTlCtrl; }
    TForm &SmokeOverlay() const { return *Smoke; }

    // Where the overlay goes over a form with the given bounds (frame included), client width and
    // border style; dialogBorder says whether the overlay takes a dialog border.
    struct SmokePlacement
    {
        TRect Bounds;
        bool DialogBorder;
    };
    static SmokePlacement PlaceSmoke(const TRect &FormBounds, int ClientWidth, TFormBorderStyle Style);

protected:
    void changeEvent(QEvent *event) override;

private:
    void CreateSmokeSettings();
    void applyColors(TColor Background, TColor Foreground);

    FXThemeManager &FTheme;
    std::unique_ptr<FXColorSets> FCustomColors;
    bool FFullScreen = false;
    bool FMicaEffect = false;
    bool FSmokeEffect = false;
    bool FAllowThemeChangeAnim = false;
    bool FEnableTitlebar = false;
    TitleBarPanel *TTlCtrl = nullptr;
    TForm *Smoke = nullptr; // a separate window, destroyed with the form
};
