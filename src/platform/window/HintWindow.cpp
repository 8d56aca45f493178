#include "platform/window/HintWindow.h"
#include "platform/graphics/DrawText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <optional>

THintWindow::THintWindow(QWidget *aOwner) : QWidget(aOwner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TRect THintWindow::CalcHintRect(int MaxWidth, const QString &AHint, void *)
{
    TCanvas canvas(this);
    canvas.Font = Font;
    TRect rect{0, 0, MaxWidth, 0};
    DrawText(canvas, AHint, rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    rect.Right += 6;
    rect.Bottom += 2;
    return rect;
}

void THintWindow::CreateParams(TCreateParams &) {}

void THintWindow::ActivateHint(const TRect &rect, const QString &AHint)
{
    if (!FCreated) {
        CreateParams(FParams);
        setWindowFlag(Qt::NoDropShadowWindowHint, !FParams.DropShadow);
        FCreated = true;
    }
    FCaption = AHint;
    setGeometry(rect.toQRect());
    show();
    update();
}

void THintWindow::Paint(TCanvas &Canvas)
{
    Canvas.Brush.Color = clInfoBk;
    Canvas.Brush.Style = TBrushStyle::bsSolid;
    Canvas.FillRect(TRect{0, 0, width(), height()});
    Canvas.Font = Font;
    Canvas.Font.SetColor(clInfoText);
    TRect text{2, 1, width() - 2, height() - 1};
    DrawText(Canvas, FCaption, text, DT_WORDBREAK | DT_NOPREFIX);
}

void THintWindow::NCPaint(TCanvas &Canvas)
{
    if (!FParams.Border)
        return;
    Canvas.Brush.Style = TBrushStyle::bsClear;
    Canvas.Pen = TPen{clWindowFrame, 1, TPenStyle::psSolid};
    Canvas.Rectangle(0, 0, width(), height());
}

void THintWindow::paintEvent(QPaintEvent *)
{
    TCanvas canvas(this);
    Paint(canvas);
    NCPaint(canvas);
}

QPoint HintPosition(QPoint pointer, QSize hint, const QRect &area)
{
    const int left =
        std::clamp(pointer.x(), area.left(), std::max(area.left(), area.right() + 1 - hint.width()));
    // Where it does not fit below, above: pushed up onto the pointer, the window would take the pointer
    // from the control and be hidden as soon as it appeared.
    const int below = pointer.y() + 20, above = pointer.y() - 4 - hint.height();
    const int top = below + hint.height() <= area.bottom() + 1 ? below : std::max(area.top(), above);
    return {left, top};
}

namespace {

// Shows widgets' tool tip texts in the application's hint window: under the pointer, hidden again
// when the pointer leaves, on a press, a key or after ten seconds. Every event it does not handle
// goes on as it came.
class HintMachinery : public QObject
{
public:
    HintMachinery()
    {
        hideTimer.setSingleShot(true);
        connect(&hideTimer, &QTimer::timeout, this, &HintMachinery::hide);
    }
    ~HintMachinery() override { delete window; }

    THintWindowClass windowClass = THintWindowClass::Of<THintWindow>();
    QPointer<THintWindow> window;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ToolTip:
            // A widget without a tooltip text of its own may still have hints to show (a list shows
            // its items'), or its parent may: the event goes on to them.
            if (auto *widget = qobject_cast<QWidget *>(watched)) {
                if (widget->toolTip().isEmpty()) {
                    hide();
                    return false;
                }
                show(widget->toolTip(), static_cast<QHelpEvent *>(event)->globalPos());
                return true;
            }
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::WindowDeactivate:
            if (watched != window)
                hide();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void show(const QString &hint, const QPoint &globalPos)
    {
        if (window && shownClass != windowClass)
            delete window;
        if (!window) {
            window = windowClass.Make(nullptr);
            shownClass = windowClass;
        }
        const QScreen *screen = QGuiApplication::screenAt(globalPos);
        const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
        const TRect size = window->CalcHintRect(area.width(), hint, nullptr);
        const QPoint at = HintPosition(globalPos, QSize(size.Width(), size.Height()), area);
        window->ActivateHint(TRect{at.x(), at.y(), at.x() + size.Width(), at.y() + size.Height()}, hint);
        hideTimer.start(10000);
    }

    void hide()
    {
        if (window)
            window->hide();
    }

    std::optional<THintWindowClass> shownClass;
    QTimer hideTimer;
};

HintMachinery *instance = nullptr;

HintMachinery *machinery()
{
    if (!instance && qApp) {
        instance = new HintMachinery;
        qApp->installEventFilter(instance);
    }
    return instance;
}

} // namespace

THintWindowClass HintWindowClass()
{
    HintMachinery *m = machinery();
    return m ? m->windowClass : THintWindowClass::Of<THintWindow>();
}

void SetHintWindowClass(THintWindowClass value)
{
    if (HintMachinery *m = machinery())
        m->windowClass = value;
}

void EndHintMachinery()
{
    delete instance;
    instance = nullptr;
}

THintWindow *ApplicationHintWindow()
{
    HintMachinery *m = machinery();
    return m ? m->window.data() : nullptr;
}
