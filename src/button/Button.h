#pragma once

#include "button/ButtonLook.h"
#include "button/ButtonPaintOption.h"
#include "button/ButtonPressSteps.h"
#include "platform/graphics/Picture.h"

#include <QString>
#include <QTimer>
#include <QWidget>

// The program's own push button: custom-drawn, animated, with preset looks and body colours
// that may follow the system accent colour. Its look is one value (CButtonLook) that the setters
// change and ButtonLook.cpp recomputes when an input changes; painting reads it alone. The
// class is split over ButtonModel.cpp (construction, setters), ButtonRedraw.cpp (recomputing
// the look, the snapshot for drawing) and ButtonInput.cpp (states, input, fade, press animation);
// ButtonPaint.cpp draws from the snapshot.

class CButton : public QWidget
{
    Q_OBJECT

public:
    // Accents gives the body colours while UseAccentColor is not acNone; it must outlive the button.
    explicit CButton(AccentColorCache &Accents, QWidget *AOwner = nullptr);

    // --- published properties (ButtonModel.cpp) ---
    // A setter that changes what is drawn schedules a repaint; one of a value group schedules it
    // only when the drawn look changed.
    TAlignment Allignment() const { return FLook.Align; }
    void SetAlign(TAlignment Value);
    bool Default() const { return FDefault; }
    void SetDefault(bool Value) { FDefault = Value; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }
    bool BSegoeMetro() const { return FLook.SegoeMetro; }
    void SetMetroIcon(bool Value);
    QString BSegoeIcon() const { return FLook.SegoeIcon; }
    void SetSegoeIcon(const QString &Value);
    CPosition BImageLayout() const { return FLook.ImageLayout; }
    void SetImageLayout(CPosition Value);
    TColor BmpTransparentColor() const { return FLook.PictureTransparentColor; }
    void SetFMBTColor(TColor Value);
    const TPicture &BPicture() const { return FBitmap; }
    void SetBitmap(const TPicture &Value);
    CButtonIcon ButtonIcon() const { return FLook.Icon; }
    void SetIcon(CButtonIcon Value);
    bool BmpCustomTrColor() const { return FLook.CustomTransparentColor; }
    void SetFCustColor(bool Value);
    bool ShowCaption() const { return FLook.ShowCaption; }
    void SetShowCaption(bool Value);
    CAccentColor UseAccentColor() const { return FLook.Accent; }
    void SetAccentColor(CAccentColor Value);
    const CButtonGradientSet &GradientOptions() const { return FLook.Gradient; }
    void SetGradient(const CButtonGradientSet &Value);
    const TFont &Font() const { return FLook.Font; }
    void SetFont(const TFont &Value);
    const TFont &SubTextFont() const { return FLook.SubTextFont; }
    void SetSubFont(const TFont &Value);
    const CButtonFontAutoSize &FontAutoSize() const { return FLook.FontAutoSize; }
    void SetFontAutoSize(const CButtonFontAutoSize &Value);
    QString Text() const { return FLook.Text; }
    void SetText(const QString &Value);
    QString SubText() const { return FLook.SubText; }
    void SetSubText(const QString &Value);
    bool SubTextEnabled() const { return FLook.SubTextEnabled; }
    void SetEnableSubText(bool Value);
    int TextWallSpacing() const { return FLook.TextWallSpacing; }
    void SetTextWall(int Value);
    bool RoundTransparent() const { return FLook.RoundTransparent; }
    void SetTransparent(bool Value);
    int RoundAmount() const { return FLook.RoundAmount; }
    void SetRoundVal(int Value);
    CButtonState State() const { return FFade.To; }
    void SetState(CButtonState Value);
    bool FlatButton() const { return FLook.FlatButton; }
    void SetFlatnes(bool Value);
    bool FlatComplete() const { return FLook.FlatComplete; }
    void SetFlatComplete(bool Value);
    const CButtonColors &Colors() const { return FLook.Colors; }
    void SetColors(const CButtonColors &Value);
    const CButtonPresets &Preset() const { return FLook.Preset; }
    // The write accessor of Preset: takes Value as the button's preset and applies it.
    void ApplyPreset(const CButtonPresets &Value);
    const CButtonUnderLine &UnderLine() const { return FLook.UnderLine; }
    void SetUnderLine(const CButtonUnderLine &Value);
    const CButtonColors &TextColors() const { return FLook.TextColors; }
    void SetTextColors(const CButtonColors &Value);
    const CButtonPen &Pen() const { return FLook.Pen; }
    void SetPen(const CButtonPen &Value);
    const CButtonAnimations &Animations() const { return FLook.Animations; }
    void SetAnimations(const CButtonAnimations &Value);
    QString Author() const { return QStringLiteral("The Quorvel developers"); }
    QString Site() const { return QStringLiteral("Quorvel"); }
    QString Version() const { return QStringLiteral("1.3"); }
    // The preset the button follows when told to; see CGlobalPreset.
    void SetGlobalPreset(const CGlobalPreset &Value);

    // The platform's own colour properties. With ParentColor the colour is the parent's
    // background colour.
    TColor Color() const;
    void SetColor(TColor Value);
    bool ParentColor() const { return FLook.ParentColor; }
    void SetParentColor(bool Value);
    void SetEnabled(bool Value) { setEnabled(Value); }

    // --- states, input and fade (ButtonInput.cpp) ---
    // One tick of the fade timer: one step on, or stop at the end. The timer calls it every
    // FadeTickMs; tests call it to advance the fade by one tick.
    void FTimerAct();
    bool FadeRunning() const { return FadeAnim.isActive(); }
    int FadeInterval() const { return FadeAnim.interval(); }
    // The fade timer's period: the 64 Hz system tick (15.625 ms) for which FASpeed, a number of
    // ticks, was chosen, so the default ten steps last about 150 ms.
    static constexpr int FadeTickMs = 16;
    // The next step of the press animation, which otherwise runs on its own timer.
    void PressAnimationTick() { FPressSteps.Tick(); }
    bool PressAnimationRunning() const { return FPressSteps.Running(); }
    // Raises OnClick and hands ModalResult to a dialog the button sits on.
    void Click();
    // Offers a key to the buttons of `window`; true when one took it.
    static bool OfferDialogKey(QWidget *window, const QKeyEvent *event);

signals:
    void OnStateChange(CButton *Sender, CButtonState State);
    void OnClick();
    void OnMouseEnter();
    void OnMouseLeave();
    void OnMouseDown(Qt::MouseButton Button, QPoint Pos);
    void OnMouseUp(Qt::MouseButton Button, QPoint Pos);
    void OnMouseMove(QPoint Pos);
    void OnEnter();
    void OnExit();
    void OnKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    void OnKeyUp(int Key, Qt::KeyboardModifiers Modifiers);
    void OnKeyPress(QChar Key);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // --- the look (ButtonRedraw.cpp) ---
    // Stores a changed value, recomputes the look and schedules a repaint.
    template <typename T> void Change(T &field, const T &value);
    // Stores, recomputes and schedules a repaint only if the snapshot for drawing changed.
    template <typename T> void ChangeGroup(T &field, const T &value);
    // Recomputes the look from its inputs; a button without a parent keeps it as set.
    void Restyle();
    // The colour of an accent setting: the one place where the button asks for it.
    TColor AccentColorOf(CAccentColor accent);
    // What the drawing reads.
    CButtonPaintOption PaintOption() const;

    // --- states and input (ButtonInput.cpp) ---
    bool DialogKey(int key, Qt::KeyboardModifiers modifiers);
    void FireStateChange();
    // A mouse press; the second press of a double click presses but never clicks.
    void Press(QMouseEvent *event, bool mayClick);
    // Hovered while the pointer is over the button, else normal.
    CButtonState PointerState() const;
    // A focus change that only follows the window's activation or a pop-up.
    static bool ComesWithTheWindow(const QFocusEvent *event);
    void StTimer();
    // Queues one run of the press animation: shrink, or restore with undo.
    void Animation(bool undo);
    // Hooks the application once, so that windows offer unhandled Enter and Escape to their buttons.
    static void InstallDialogKeys();

    AccentColorCache &FAccents;
    CButtonLook FLook;
    TPicture FBitmap;
    TColor FColor = clWindow;
    CGlobalPreset FGlobalPreset;
    bool FDefault = false;
    bool FCancel = false;
    int FModalResult = 0;

    CButtonFade FFade;
    QTimer FadeAnim;
    CButtonPressSteps FPressSteps;
    int ShX = 0, ShY = 0;       // the drawn image's shrink by the press animation
    QSize FPressSize;           // the resizing press animation's step: width and height
    int FPressFontStep = 0;     // and caption size
    bool FClickPending = false; // a left press inside the button waits for its release
    bool FSpacePending = false; // Space went down on the button and clicks when it comes up
};
