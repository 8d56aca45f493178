#include "app/NoticeLabel.h"

#include "fluent/ControlStyle.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A status text: named by the whole notice, not the part the label has room for; its press action
// opens the details while there are any.
class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(NoticeLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Label()->Notice();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (Label()->HasDetails())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            Label()->RequestDetails();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    NoticeLabel *Label() const { return static_cast<NoticeLabel *>(widget()); }
};

QAccessibleInterface *ForNotice(const QString &className, QObject *object)
{
    if (className == QLatin1String("NoticeLabel") && object && object->isWidgetType())
        return new NoticeAccessible(static_cast<NoticeLabel *>(object));
    return nullptr;
}

} // namespace

NoticeLabel::NoticeLabel(QWidget *parent) : QLabel(parent)
{
    static const bool accessible = (QAccessible::installFactory(ForNotice), true);
    Q_UNUSED(accessible);
    setAlignment(Qt::AlignRight | Qt::AlignBottom);
    setTextFormat(Qt::PlainText);
    // A tab stop, so that a keyboard alone can reach the notice and its details.
    setFocusPolicy(Qt::StrongFocus);
    setContentsMargins(FocusRingRoom);
}

void NoticeLabel::SetNotice(const QString &notice, const QString &toolTip, bool hasDetails)
{
    if (notice != FNotice) {
        FNotice = notice;
        // Qt 6 has no announcement event; a name change makes screen readers read the new notice.
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    FHasDetails = hasDetails;
    setToolTip(toolTip);
    if (hasDetails)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    Fit();
}

void NoticeLabel::Fit()
{
    const QFontMetrics metrics = fontMetrics();
    const int width = contentsRect().width();
    if (metrics.horizontalAdvance(FNotice) <= width || metrics.lineSpacing() * 2 > contentsRect().height()) {
        setText(metrics.elidedText(FNotice, Qt::ElideRight, width));
        return;
    }
    // Broken at the last space that leaves a first line that fits; the second is cut if need be.
    for (qsizetype space = FNotice.lastIndexOf(u' '); space > 0;
         space = FNotice.lastIndexOf(u' ', space - 1)) {
        if (metrics.horizontalAdvance(FNotice.left(space)) <= width) {
            setText(FNotice.left(space) + u'\n' +
                    metrics.elidedText(FNotice.mid(space + 1), Qt::ElideRight, width));
            return;
        }
    }
    setText(metrics.elidedText(FNotice, Qt::ElideRight, width));
}

void NoticeLabel::RequestDetails()
{
    if (FHasDetails)
        emit DetailsRequested();
}

void NoticeLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The ring the other controls show for the keyboard's focus, in the margin kept for it.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPainter painter(this);
        DrawControlEdge(painter, rect(), palette(), true);
    }
}

void NoticeLabel::keyPressEvent(QKeyEvent *event)
{
    const bool opens =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (opens && FHasDetails && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        RequestDetails();
        return;
    }
    QLabel::keyPressEvent(event);
}

void NoticeLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press is what brings the matching release here.
    event->setAccepted(FHasDetails && event->button() == Qt::LeftButton);
}

void NoticeLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RequestDetails();
}

void NoticeLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    Fit();
}

void NoticeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Fit();
}
