/*
 * Sets up a themed top-level window and keeps its background, title bar, tooltips and dimming
 * overlay in step with the theme manager. Both constructors end in InitForm, which creates the
 * overlay and the title bar and then runs the first UpdateTheme. UpdateTheme picks the colours,
 * announces the change, applies the colours at once or through a timed blend, and then updates the
 * application-wide tooltip class and palette before the child controls. A system theme event
 * arrives in changeEvent, which has the manager re-read its settings before the same update runs.
 */
#include "fluent/Form.h"
#include "animation/IntAni.h"
#include "fluent/ApplicationTheme.h"
#include "fluent/TitleBarColors.h"
#include "fluent/Tooltip.h"
#include "platform/system/Rounding.h"
#include "platform/window/LockWindowUpdate.h"
#include "theme/ColorArithmetic.h"
#include "theme/SystemTheme.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

FXForm::FXForm(FXThemeManager &Theme, QWidget *aOwner, const std::function<void(FXForm &)> &LoadDesign)
    : TForm(aOwner), FTheme(Theme)
{
    // The design has to be loaded before InitForm, which looks for a title-bar panel among the
    // children and updates the theme of the controls it finds there.
    if (LoadDesign)
        LoadDesign(*this);
    InitForm();
}

FXForm::FXForm(FXThemeManager &Theme, QWidget *aOwner, std::int32_t) : TForm(aOwner), FTheme(Theme)
{
    InitForm();
}

FXForm::~FXForm() = default;

void FXForm::InitForm()
{
    FCustomColors = std::make_unique<FXColorSets>(false);
    QFont font("Segoe UI");
    font.setPointSizeF(12);
    setFont(font);
    SetMicaEffect(true);
    CreateSmokeSettings();
    FAllowThemeChangeAnim = true;
    FEnableTitlebar = GetNTKernelVersion() >= 6.0f;
    if (FEnableTitlebar) {
        // Each pass assigns TTlCtrl, so it ends as the first panel among the children, or as null
        // when the design brought none and one has to be made below.
        for (QObject *child : children())
            if ((TTlCtrl = dynamic_cast<TitleBarPanel *>(child)))
                break;
        if (!TTlCtrl) {
            TTlCtrl = new TitleBarPanel(this);
            TTlCtrl->resize(width(), CustomTitleBar().Height());
        }
        TTitleBar &bar = CustomTitleBar();
        bar.SetEnabled(true);
        bar.SetSystemButtons(false);
        bar.SetSystemColors(false);
        bar.SetSystemHeight(false);
        // The bar takes its height from the panel, so a panel from the design decides the height,
        // while a new one was just given the bar's own.
        bar.SetHeight(TTlCtrl->height());
        bar.SetControl(TTlCtrl);
    }
    UpdateTheme(true);
}

void FXForm::CreateSmokeSettings()
{
    Smoke = new TForm(this);
    Smoke->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Smoke->SetBorderStyle(TFormBorderStyle::bsSingle);
    Smoke->setWindowTitle(QString());
    TTitleBar &bar = Smoke->CustomTitleBar();
    bar.SetEnabled(true);
    bar.SetSystemButtons(false);
    bar.SetSystemColors(false);
    auto *panel = new TitleBarPanel(Smoke);
    // The empty image fills the panel, so the overlay's title bar is as black as the rest of it.
    auto *image = new QLabel(panel);
    QPalette black = image->palette();
    black.setColor(QPalette::Window, Qt::black);
    image->setPalette(black);
    image->setAutoFillBackground(true);
    auto *fill = new QVBoxLayout(panel);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(image);
    bar.SetControl(panel);
    bar.SetBackgroundColor(clBlack);
    bar.SetInactiveBackgroundColor(clBlack);
    Smoke->OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseIgnore(Sender, CanClose); };
    Smoke->SetAlphaBlend(true);
    Smoke->SetAlphaBlendValue(150);
    Smoke->SetColor(clBlack);
    Smoke->hide();
}

// Switching the effect off only stops the blending; the alpha value stays as it was.
void FXForm::SetMicaEffect(bool Value)
{
    FMicaEffect = Value;
    if (Value)
        SetAlphaBlendValue(251);
    SetAlphaBlend(Value);
}

FXForm::SmokePlacement FXForm::PlaceSmoke(const TRect &FormBounds, int ClientWidth, TFormBorderStyle Style)
{
    // Half the difference between the outer and the client width is the border on one side. With
    // bounds 816 wide and 600 high and a client width of 800, a sizeable form gives bwd 8 and half
    // 4: the overlay starts 4 to the right and is 808 wide and 596 high. For bsSingle, bwd drops
    // to 4 and half to 2, giving 812 by 598. Border styles outside these three use the full
    // bounds.
    int bwd = roundEven((FormBounds.Width() - ClientWidth) / 2.0);
    bool dialogBorder = false;
    if (Style == TFormBorderStyle::bsSingle || Style == TFormBorderStyle::bsSizeable ||
        Style == TFormBorderStyle::bsSizeToolWin) {
        if (Style == TFormBorderStyle::bsSingle)
            bwd -= 4;
        dialogBorder = true;
    } else {
        bwd = 0;
    }
    const int half = roundEven(bwd / 2.0);
    const int left = FormBounds.Left + half, top = FormBounds.Top;
    return {TRect{left, top, left + FormBounds.Width() - bwd, top + FormBounds.Height() - half},
            dialogBorder};
}

void FXForm::SetSmokeEffect(bool Value)
{
    FSmokeEffect = Value;
    if (Value) {
        const QRect frame = frameGeometry();
        // QRect's right and bottom are the last pixels inside, while TRect's edges lie one past
        // them, hence the + 1.
        const SmokePlacement place = PlaceSmoke(
            TRect{frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1}, width(), BorderStyle());
        if (place.DialogBorder)
            Smoke->SetBorderStyle(TFormBorderStyle::bsDialog);
        Smoke->move(place.Bounds.Left, place.Bounds.Top);
        Smoke->resize(place.Bounds.Width(), place.Bounds.Height());
        Smoke->show();
        Smoke->SetAlphaBlendValue(150);
        return;
    }
    // The fade outlives this call, so it holds the overlay through a guarded pointer. It runs from
    // the current alpha down by that same amount, to 0, and hides the window only at the end.
    // FSmokeEffect is already false by then, so FormCloseIgnore no longer refuses a close during
    // the fade.
    const QPointer<TForm> overlay(Smoke);
    const int alpha = Smoke->AlphaBlendValue();
    auto *fade = new TIntAni(
        true, TAniKind::akIn, TAniFunctionKind::afkLinear, alpha, -alpha,
        [overlay](std::int32_t value) {
            if (overlay)
                overlay->SetAlphaBlendValue(static_cast<std::uint8_t>(value));
        },
        [overlay] {
            if (overlay)
                overlay->hide();
        });
    fade->SetDuration(100);
    fade->start();
}

void FXForm::SetFullScreen(bool) {}

void FXForm::FormCloseIgnore(QObject *, bool &CanClose)
{
    if (FSmokeEffect)
        CanClose = false;
}

// Form and title bar are coloured together, so they stay matched at every step of a blend.
void FXForm::applyColors(TColor Background, TColor Foreground)
{
    SetColor(Background);
    if (FEnableTitlebar)
        PrepareCustomTitleBar(*this, Background, Foreground);
}

void FXForm::UpdateTheme(bool UpdateChildren)
{
    TColor FrmColor, FntColor;
    if (FCustomColors->Enabled) {
        FrmColor = FTheme.ExtractColor(*FCustomColors, FXColorType::fctBackGround);
        FntColor = FTheme.ExtractColor(*FCustomColors, FXColorType::fctForeground);
    } else {
        FrmColor = FTheme.ControlColors.BackGround;
        FntColor = FTheme.ControlColors.ForeGround;
    }
    // Read before anything is applied: it decides the reason given to OnThemeChange and is the
    // colour the blend starts from. An unchanged background counts as a mere redraw, even if the
    // text or accent colour differs.
    const TColor PrevColor = Color();
    const FXThemeType ThemeReason = PrevColor == FrmColor ? FXThemeType::fttRedraw : FXThemeType::fttAppTheme;
    if (OnThemeChange)
        OnThemeChange(this, ThemeReason, FTheme.DarkTheme(), FTheme.AccentColor());

    if (isVisible() && FAllowThemeChangeAnim) {
        const QPointer<FXForm> self(this);
        // Only the background is blended; the text colour takes its new value from the first step.
        // The callbacks capture the colours by value because they run after this method has
        // returned, and the closing one sets the exact target whatever the last blended step gave.
        auto *blend = new TIntAni(
            true, TAniKind::akIn, TAniFunctionKind::afkLinear, 0, 100,
            [self, FrmColor, PrevColor, FntColor](std::int32_t value) {
                if (self)
                    self->applyColors(ColorBlend(FrmColor, PrevColor, static_cast<std::uint8_t>(value)),
                                      FntColor);
            },
            [self, FrmColor, FntColor] {
                if (self)
                    self->applyColors(FrmColor, FntColor);
            });
        blend->SetDuration(80);
        blend->start();
    } else {
        applyColors(FrmColor, FntColor);
    }

    SetHintWindowClass(FTheme.DarkTheme() ? THintWindowClass::Of<FXDarkTooltip>(FTheme.ToolTip)
                                          : THintWindowClass::Of<FXLightTooltip>(FTheme.ToolTip));
    ApplyApplicationTheme(FTheme.DarkTheme(), FTheme.AccentColor());

    if (IsContainer() && UpdateChildren) {
        LockWindowUpdate(this);
        // Only direct children are visited. Each gets the same flag, so a container among them can
        // carry the update further down.
        for (QObject *child : children())
            if (auto *control = dynamic_cast<FXControl *>(child))
                control->UpdateTheme(UpdateChildren);
        LockWindowUpdate(nullptr);
    }
}

void FXForm::WM_DWMColorizationColorChanged()
{
    FTheme.UpdateSettings();
    UpdateTheme(true);
}

void FXForm::changeEvent(QEvent *event)
{
    TForm::changeEvent(event);
    switch (event->type()) {
    case QEvent::ActivationChange:
        // Only on activation: taking the focus back on deactivation would steal it from other programs.
        if (isActiveWindow() && Smoke->isVisible()) {
            Smoke->activateWindow();
            Smoke->setFocus();
        }
        break;
    case QEvent::ThemeChange:
        WM_DWMColorizationColorChanged();
        break;
    default:
        break;
    }
}
