// CButton: states, input and the two animations. Painting only reads what happens here.
//
//   1. States and the colour fade   SetState, StTimer, FTimerAct, FadeBrushColor, FadeFontColor
//   2. Press animation              Animation
//   3. Input                        mouse, keyboard, focus, click, dialog keys

#include "button/Button.h"

#include "platform/system/Rounding.h"
#include "platform/window/ApplicationState.h"
#include "theme/ColorArithmetic.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>

namespace {

bool isDialogKey(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// The form's part of dialog keys: an Enter or Escape that nobody inside a window took reaches
// the window, and its buttons are offered it there.
class DialogKeyDispatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        return widget->isWindow() && isDialogKey(key) && CButton::OfferDialogKey(widget, key);
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// 1. States and the colour fade
// ---------------------------------------------------------------------------------------------

void CButton::SetState(CButtonState Value)
{
    StTimer();
    FPreviousState = FState;
    FState = Value;
    Paint();
}

void CButton::StTimer()
{
    QWidget *parent = parentWidget();
    if (!parent || !parent->isVisible() || !isVisible() || !IsApplicationActive() ||
        !FAnimations.FadeAnimation)
        return;
    FAnimations.TimeProg = 0;
    FadeAnim.start();
}

void CButton::FTimerAct()
{
    if (FAnimations.TimeProg < FAnimations.FASpeed) {
        ++FAnimations.TimeProg;
        Paint();
    } else {
        FadeAnim.stop();
    }
}

TColor CButton::Faded(TColor target, TColor previous, int progress) const
{
    // A step count of 0 or less would divide by zero: no fade then.
    if (!FAnimations.FadeAnimation || FAnimations.FASpeed <= 0)
        return target;
    const auto percent = static_cast<std::uint8_t>((100 / FAnimations.FASpeed) * progress);
    return ColorBlend(target, previous, percent);
}

TColor CButton::FadeBrushColor(CButtonState from, CButtonState towhich, int progress, bool isflat,
                               bool gradientcolor) const
{
    auto colorOf = [&](CButtonState state) {
        if (gradientcolor)
            return FGradientSet.OfState(state);
        if (isflat) {
            const int f = FFlatComplete ? 0 : 1;
            const int shade = state == CButtonState::mbsLeave   ? -3
                              : state == CButtonState::mbsEnter ? -5
                                                                : -15;
            return ChangeColorSat(FPen.Color, shade * f);
        }
        return FColors.OfState(state);
    };
    return Faded(colorOf(towhich), colorOf(from), progress);
}

TColor CButton::FadeFontColor(CButtonState from, CButtonState towhich, int progress) const
{
    return Faded(FTextColors.OfState(towhich), FTextColors.OfState(from), progress);
}

// ---------------------------------------------------------------------------------------------
// 2. Press animation
// ---------------------------------------------------------------------------------------------

void CButton::Animation(bool undo)
{
    if (!FAnimations.PressAnimation)
        return;
    if (FAnimations.PAAnimateEngine == CButtonAnimateEngine::cbneAtDraw) {
        for (int i = 0; i < FAnimations.PAShrinkAmount; ++i) {
            QThread::msleep(std::max(FAnimations.PADelay, 0));
            const int x = std::max(roundEven(width() / 50.0), 1);
            const int y = std::max(roundEven(height() / 50.0), 1);
            ShX += undo ? -x : x;
            ShY += undo ? -y : y;
            FTimerAct();
            Paint();
        }
        return;
    }
    if (!undo) {
        w = width() / 40;
        h = height() / 40;
        fs = FFont.Size() / 40;
        fs = fs == 0 ? 1 : fs;
        w = w == 0 ? 1 : w;
        h = h == 0 ? 1 : h;
    } else {
        w = -w;
        h = -h;
        fs = -fs;
    }
    for (int i = 0; i < FAnimations.PAShrinkAmount; ++i) {
        QThread::msleep(std::max(FAnimations.PADelay, 0));
        FFont.SetSize(FFont.Size() - fs);
        setGeometry(x() + roundEven(w / 2.0), y() + roundEven(h / 2.0), width() - w, height() - h);
        Paint();
    }
}

// ---------------------------------------------------------------------------------------------
// 3. Input
// ---------------------------------------------------------------------------------------------

void CButton::FireStateChange()
{
    emit OnStateChange(this, FState);
}

void CButton::enterEvent(QEnterEvent *)
{
    emit OnMouseEnter();
    SetState(CButtonState::mbsEnter);
    FireStateChange();
}

void CButton::leaveEvent(QEvent *)
{
    emit OnMouseLeave();
    SetState(CButtonState::mbsLeave);
    FireStateChange();
}

void CButton::Press(QMouseEvent *event, bool mayClick)
{
    FClickPending = mayClick && event->button() == Qt::LeftButton;
    emit OnMouseDown(event->button(), event->position().toPoint());
    setFocus(Qt::MouseFocusReason);
    SetState(CButtonState::mbsDown);
    FireStateChange();
    Animation(false);
}

void CButton::mousePressEvent(QMouseEvent *event)
{
    Press(event, true);
}

// Qt hands the second press of a double click over as a double click. It presses the button like
// any press, but it does not click it a second time.
void CButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    Press(event, false);
}

void CButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The platform clicks before the button hears of the release.
    if (event->button() == Qt::LeftButton && FClickPending && rect().contains(event->position().toPoint()))
        Click();
    FClickPending = false;
    emit OnMouseUp(event->button(), event->position().toPoint());
    if (!parentWidget())
        return;
    // Asked now, not taken from the release: the click may have run a modal dialog while the
    // pointer moved on, and no leave event reaches a window that a dialog blocks.
    SetState(PointerState());
    FireStateChange();
    Paint();
    Animation(true);
}

CButtonState CButton::PointerState() const
{
    return rect().contains(mapFromGlobal(QCursor::pos())) ? CButtonState::mbsEnter : CButtonState::mbsLeave;
}

void CButton::mouseMoveEvent(QMouseEvent *event)
{
    emit OnMouseMove(event->position().toPoint());
}

void CButton::keyPressEvent(QKeyEvent *event)
{
    // The form offers Enter and Escape to its buttons before the focused control types them.
    if (isDialogKey(event) && OfferDialogKey(window(), event))
        return;
    emit OnKeyDown(event->key(), event->modifiers());
    if (!event->text().isEmpty())
        emit OnKeyPress(event->text().front());
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Space presses the button and clicks it when it comes up, as desktop buttons do.
        if (!event->isAutoRepeat()) {
            FSpacePending = true;
            SetState(CButtonState::mbsDown);
            FireStateChange();
        }
        return;
    }
    if (event->text() != QLatin1String("\r")) {
        QWidget::keyPressEvent(event);
        return;
    }
    SetState(CButtonState::mbsDown);
    FireStateChange();
    SetState(CButtonState::mbsEnter);
    Click();
}

void CButton::keyReleaseEvent(QKeyEvent *event)
{
    emit OnKeyUp(event->key(), event->modifiers());
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !FSpacePending) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    FSpacePending = false;
    SetState(CButtonState::mbsEnter);
    FireStateChange();
    Click();
}

// The button keeps its state when the focus only leaves with the window (another window was
// activated, a modal dialog opened) or for a pop-up menu, and when it comes back with it: where the
// pointer is decides then. Only a focus move inside the window changes it.
bool CButton::ComesWithTheWindow(const QFocusEvent *event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

void CButton::focusInEvent(QFocusEvent *event)
{
    emit OnEnter();
    if (!ComesWithTheWindow(event))
        SetState(CButtonState::mbsEnter);
}

void CButton::focusOutEvent(QFocusEvent *event)
{
    emit OnExit();
    FSpacePending = false;
    if (!ComesWithTheWindow(event))
        SetState(CButtonState::mbsLeave);
}

void CButton::Click()
{
    emit OnClick();
    // The only form that carries a modal result here is a dialog; a modal one closes with it.
    auto *dialog = parentWidget() ? qobject_cast<QDialog *>(window()) : nullptr;
    if (!dialog)
        return;
    if (FModalResult != 0 && dialog->isModal())
        dialog->done(FModalResult);
    else
        dialog->setResult(FModalResult);
}

bool CButton::DialogKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool wanted = (enter && FDefault) || (key == Qt::Key_Escape && FCancel);
    const bool plain = !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (!wanted || !plain || !isVisible() || !isEnabled())
        return false;
    Click();
    return true;
}

bool CButton::OfferDialogKey(QWidget *window, const QKeyEvent *event)
{
    for (CButton *button : window->findChildren<CButton *>())
        if (button->DialogKey(event->key(), event->modifiers()))
            return true;
    return false;
}

void CButton::InstallDialogKeys()
{
    static QPointer<DialogKeyDispatcher> dispatcher;
    if (!dispatcher) {
        dispatcher = new DialogKeyDispatcher(qApp);
        qApp->installEventFilter(dispatcher);
    }
}
