// CButton: states, input and the two animations. Painting only reads what happens here.
//
//   1. States and the colour fade   SetState, StTimer, FTimerAct
//   2. Press animation              Animation, run by FPressSteps
//   3. Input                        mouse, keyboard, focus, click, dialog keys

#include "button/Button.h"

#include "platform/system/Rounding.h"
#include "platform/window/ApplicationState.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>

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
    FFade.From = FFade.To;
    FFade.To = Value;
    Restyle();
    update();
}

void CButton::StTimer()
{
    QWidget *parent = parentWidget();
    if (!parent || !parent->isVisible() || !isVisible() || !IsApplicationActive() ||
        !FLook.Animations.FadeAnimation)
        return;
    FLook.Animations.TimeProg = 0;
    FadeAnim.start();
}

void CButton::FTimerAct()
{
    if (FLook.Animations.TimeProg < FLook.Animations.FASpeed) {
        ++FLook.Animations.TimeProg;
        Restyle();
        update();
    } else {
        FadeAnim.stop();
    }
}

// ---------------------------------------------------------------------------------------------
// 2. Press animation
// ---------------------------------------------------------------------------------------------

void CButton::Animation(bool undo)
{
    const CButtonAnimations &a = FLook.Animations;
    if (!a.PressAnimation)
        return;
    if (a.PAAnimateEngine == CButtonAnimateEngine::cbneAtDraw) {
        FPressSteps.Queue(a.PAShrinkAmount, a.PADelay, [this, undo] {
            const int x = std::max(roundEven(width() / 50.0), 1);
            const int y = std::max(roundEven(height() / 50.0), 1);
            ShX += undo ? -x : x;
            ShY += undo ? -y : y;
            FTimerAct();
            update();
        });
        return;
    }
    // The release undoes the steps its press took.
    if (undo) {
        FPressSize = QSize(-FPressSize.width(), -FPressSize.height());
        FPressFontStep = -FPressFontStep;
    } else {
        FPressSize = QSize(std::max(width() / 40, 1), std::max(height() / 40, 1));
        FPressFontStep = std::max(FLook.Font.Size() / 40, 1);
    }
    const QSize step = FPressSize;
    const int fontStep = FPressFontStep;
    FPressSteps.Queue(a.PAShrinkAmount, a.PADelay, [this, step, fontStep] {
        FLook.Font.SetSize(FLook.Font.Size() - fontStep);
        setGeometry(x() + roundEven(step.width() / 2.0), y() + roundEven(step.height() / 2.0),
                    width() - step.width(), height() - step.height());
        Restyle();
        update();
    });
}

// ---------------------------------------------------------------------------------------------
// 3. Input
// ---------------------------------------------------------------------------------------------

void CButton::FireStateChange()
{
    emit OnStateChange(this, FFade.To);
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
    update(); // the focus ring, which comes with the window too
}

void CButton::focusOutEvent(QFocusEvent *event)
{
    emit OnExit();
    FSpacePending = false;
    if (!ComesWithTheWindow(event))
        SetState(CButtonState::mbsLeave);
    update();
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

// The application owns the hook, so it is found there rather than remembered in a global.
void CButton::InstallDialogKeys()
{
    const QString name = QStringLiteral("quorvel-dialog-keys");
    if (qApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *dispatcher = new DialogKeyDispatcher(qApp);
    dispatcher->setObjectName(name);
    qApp->installEventFilter(dispatcher);
}
