#pragma once

#include "button/ButtonAnimations.h"
#include "button/ButtonColors.h"
#include "button/ButtonEnums.h"
#include "button/ButtonFontAutoSize.h"
#include "button/ButtonGradientSet.h"
#include "button/ButtonPaintOption.h"
#include "button/ButtonPen.h"
#include "button/ButtonPresets.h"
#include "button/ButtonUnderLine.h"
#include "button/MPersistent.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Picture.h"
#include "platform/system/Colors.h"
#include "theme/AccentColorCache.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// The program's own push button: custom-drawn, animated, with preset looks and body colours
// that may follow the system accent colour. The class is split by concern over
// ButtonModel.cpp (construction, setters), ButtonApplyPreset.cpp (presets, accent step),
// ButtonRedraw.cpp (when it is drawn, and its snapshot for drawing) and ButtonInput.cpp (states,
// input, fade, press animation); ButtonPaint.cpp draws from the snapshot.

class CButton : public QWidget, public TMPersistent::PaintTarget
{
    Q_OBJECT

public:
    // Accents gives the body colours while UseAccentColor is not acNone; it must outlive the button.
    explicit CButton(AccentColorCache &Accents, QWidget *AOwner = nullptr);
    ~CButton() override;

    // --- published properties (ButtonModel.cpp) ---
    TAlignment Allignment() const { return FAlign; }
    void SetAlign(TAlignment Value);
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value);
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }
    bool BSegoeMetro() const { return FSegoeMetro; }
    void SetMetroIcon(bool Value);
    QString BSegoeIcon() const { return FSegoeIcon; }
    void SetSegoeIcon(const QString &Value);
    CPosition BImageLayout() const { return FImageLayout; }
    void SetImageLayout(CPosition Value);
    TColor BmpTransparentColor() const { return FMBTColor; }
    void SetFMBTColor(TColor Value);
    const TPicture &BPicture() const { return FBitmap; }
    TPicture &BPicture() { return FBitmap; }
    void SetBitmap(const TPicture &Value);
    CButtonIcon ButtonIcon() const { return FCIcon; }
    void SetIcon(CButtonIcon Value);
    bool BmpCustomTrColor() const { return FCustTColor; }
    void SetFCustColor(bool Value);
    bool ShowCaption() const { return FEnableCaption; }
    void SetShowCaption(bool Value);
    CAccentColor UseAccentColor() const { return FAccent; }
    void SetAccentColor(CAccentColor Value);
    CButtonGradientSet &GradientOptions() { return FGradientSet; }
    void SetGradient(const CButtonGradientSet &Value);
    TFont &Font() { return FFont; }
    void SetFont(const TFont &Value);
    TFont &SubTextFont() { return FSubTextFont; }
    void SetSubFont(const TFont &Value);
    CButtonFontAutoSize &FontAutoSize() { return FFontAutoSize; }
    void SetFontAutoSize(const CButtonFontAutoSize &Value);
    QString Text() const { return FText; }
    void SetText(const QString &Value);
    QString SubText() const { return FSubText; }
    void SetSubText(const QString &Value);
    bool SubTextEnabled() const { return FEnableSubText; }
    void SetEnableSubText(bool Value);
    int TextWallSpacing() const { return FTxtWSpace; }
    void SetTextWall(int Value);
    bool RoundTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    int RoundAmount() const { return FRoundAmount; }
    void SetRoundVal(int Value);
    CButtonState State() const { return FState; }
    void SetState(CButtonState Value);
    bool FlatButton() const { return FFlatBT; }
    void SetFlatnes(bool Value);
    bool FlatComplete() const { return FFlatComplete; }
    void SetFlatComplete(bool Value);
    CButtonColors &Colors() { return FColors; }
    void SetColors(const CButtonColors &Value);
    CButtonPresets &Preset() { return FPreset; }
    CButtonUnderLine &UnderLine() { return FUnderLine; }
    void SetUnderLine(const CButtonUnderLine &Value);
    CButtonColors &TextColors() { return FTextColors; }
    void SetTextColors(const CButtonColors &Value);
    CButtonPen &Pen() { return FPen; }
    void SetPen(const CButtonPen &Value);
    CButtonAnimations &Animations() { return FAnimations; }
    void SetAnimations(const CButtonAnimations &Value);
    QString Author() const { return FAuthor; }
    QString Site() const { return FSite; }
    QString Version() const { return FVersion; }

    // The platform's own colour properties. With ParentColor the colour is the parent's
    // background colour.
    TColor Color() const;
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    // Platform overrides: Enabled redraws at once; Invalidate also takes the global preset and
    // the accent colour.
    void SetEnabled(bool Value);
    void Invalidate();

    // --- presets and the accent step (ButtonPresets.cpp) ---
    // The write accessor of Preset: copies Value into the button's preset and applies it.
    void ApplyPreset(const CButtonPresets &Value);
    bool CheckForGlobalSync();
    void ApplyAccentColor();

    // --- drawing (ButtonRedraw.cpp) ---
    // Redraws the whole button at once; does nothing while the button has no parent.
    void Paint() override;

    // --- states, input and fade (ButtonInput.cpp) ---
    TColor FadeBrushColor(CButtonState from, CButtonState towhich, int progress, bool isflat,
                          bool gradientcolor) const;
    TColor FadeFontColor(CButtonState from, CButtonState towhich, int progress) const;
    // One tick of the fade timer: one step on, or stop at the end. The timer calls it every
    // FadeTickMs; tests call it to advance the fade by one tick.
    void FTimerAct();
    bool FadeRunning() const { return FadeAnim.isActive(); }
    int FadeInterval() const { return FadeAnim.interval(); }
    // The fade timer's period: the 64 Hz system tick (15.625 ms) for which FASpeed, a number of
    // ticks, was chosen, so the default ten steps last about 150 ms.
    static constexpr int FadeTickMs = 16;
    // One run of the press animation: shrink, or restore with undo.
    void Animation(bool undo);
    // Raises OnClick and hands ModalResult to a dialog the button sits on.
    void Click();
    // A key the form offers to its buttons (Enter, Escape); true when the button took it.
    bool DialogKey(int key, Qt::KeyboardModifiers modifiers);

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
    void paintEvent(QPaintEvent *event) override;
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
    // Paint's steps that write back into the button: global preset, accent, preset, frame colour,
    // the second line's colour and the picture's transparency flag.
    void PrepareForPaint();
    // The caption's colour at this fade step, before a disabled button's grey.
    TColor CaptionColor() const;
    // What the drawing reads: the state as PrepareForPaint left it.
    CButtonPaintOption PaintOption() const;
    void FireStateChange();
    // A mouse press; the second press of a double click presses but never clicks.
    void Press(QMouseEvent *event, bool mayClick);
    // Hovered while the pointer is over the button, else normal.
    CButtonState PointerState() const;
    // A focus change that only follows the window's activation or a pop-up.
    static bool ComesWithTheWindow(const QFocusEvent *event);
    void StTimer();
    // `target` blended over `previous` at fade step `progress`.
    TColor Faded(TColor target, TColor previous, int progress) const;

public:
    // Offers a key to the buttons of `window`; true when one took it.
    static bool OfferDialogKey(QWidget *window, const QKeyEvent *event);

private:
    // Hooks the application once, so that windows offer unhandled Enter and Escape to their buttons.
    static void InstallDialogKeys();

    QString FAuthor, FSite, FVersion;
    CButtonPresets FPreset{this};
    CButtonColors FColors{this};
    CButtonPen FPen{this};
    TPicture FBitmap;
    TColor FMBTColor = clWhite;
    CButtonColors FTextColors{this};
    CButtonAnimations FAnimations; // made without an owner
    bool FTransparent = true;
    bool FCustTColor = false;
    bool FFlatBT = false;
    bool FFlatComplete = false;
    bool FEnableCaption = true;
    bool FCancel = false;
    bool FDefault = false;
    int w = 0, h = 0, fs = 0;
    CButtonGradientSet FGradientSet{this};
    CButtonFontAutoSize FFontAutoSize{this};
    CButtonUnderLine FUnderLine{this};
    CButtonIcon FCIcon = CButtonIcon::cicNone;
    int FModalResult = 0;
    int FRoundAmount = 10;
    QString FText, FSubText;
    bool FEnableSubText = false;
    CButtonState FState = CButtonState::mbsLeave;
    CButtonState FPreviousState = CButtonState::mbsLeave;
    TFont FFont, FSubTextFont;
    TAlignment FAlign = TAlignment::taCenter;
    int ShX = 0, ShY = 0;
    CPosition FImageLayout = CPosition::cpLeft;
    int FTxtWSpace = 10;
    QString FSegoeIcon;
    bool FSegoeMetro = false;
    CAccentColor FAccent = CAccentColor::acAccentAdjust;
    AccentColorCache &FAccents;
    QTimer FadeAnim;

    TColor FColor = clWindow;
    bool FParentColor = true;
    bool FPrepared = false;     // Paint already ran the write-back steps for this repaint
    bool FClickPending = false; // a left press inside the button waits for its release
    bool FSpacePending = false; // Space went down on the button and clicks when it comes up
};
