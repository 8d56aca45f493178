/*
 * Turns on drops for a widget and gives it an event filter that answers drag-enter, drag-move and
 * drop events before the widget sees them. One test, for a copy action and at least one local
 * path, decides all three, and only a drop calls the callback.
 */
#include "app/PathDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

class PathDropFilter : public QObject
{
public:
    PathDropFilter(QWidget *target, std::function<void(const QStringList &)> dropped)
        : QObject(target), dropped(std::move(dropped))
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // Drag-enter and drag-move events derive from QDropEvent, so one cast serves all
            // three.
            auto *drop = static_cast<QDropEvent *>(event);
            if (!drop->possibleActions().testFlag(Qt::CopyAction) || localPaths(drop->mimeData()).isEmpty()) {
                drop->ignore();
                return true;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            if (event->type() == QEvent::Drop)
                dropped(localPaths(drop->mimeData()));
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<void(const QStringList &)> dropped;
};

} // namespace

void AcceptPathDrops(QWidget *target, std::function<void(const QStringList &paths)> dropped)
{
    target->setAcceptDrops(true);
    // The filter is a child of target and is deleted with it, so what the callback captures must
    // last as long as target.
    target->installEventFilter(new PathDropFilter(target, std::move(dropped)));
}
