/*
 * Builds the dialog for a finished run out of its RunNotice: the outcome, the warnings if there
 * are some, the changed files, and the buttons the notice and the given callbacks allow. The
 * notice is read while the dialog is built and not kept; what a button needs later is copied into
 * its handler.
 */
#include "app/RunDetails.h"

#include "app/RunNotice.h"
#include "app/WindowText.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Each item is made with the list as its parent, which also appends it, so lines keep their order.
QListWidget *MakeList(QWidget *parent, const QStringList &lines, const QIcon &icon)
{
    auto *list = new QListWidget(parent);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const QString &line : lines) {
        auto *item = new QListWidgetItem(icon, line, list);
        item->setToolTip(line);
    }
    return list;
}

} // namespace

QDialog *OpenRunDetails(QWidget *parent, const RunNotice &notice, std::function<void(bool force)> undo,
                        std::function<void()> withoutUndo)
{
    auto *dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(WindowText::tr("Last run"));
    dialog->resize(560, 360);
    auto *layout = new QVBoxLayout(dialog);

    auto *outcome = new QLabel((QStringList{notice.Outcome} + notice.LeftOut).join(u'\n'), dialog);
    // File names and messages can hold characters such as < that would otherwise be taken for
    // markup.
    outcome->setTextFormat(Qt::PlainText);
    outcome->setWordWrap(true);
    layout->addWidget(outcome);
    if (!notice.Warnings.isEmpty()) {
        layout->addWidget(new QLabel(WindowText::tr("Warnings"), dialog));
        const QIcon warning = dialog->style()->standardIcon(QStyle::SP_MessageBoxWarning);
        layout->addWidget(MakeList(dialog, notice.Warnings, warning), 1);
    }
    layout->addWidget(
        new QLabel(WindowText::tr("Changed files (%1)").arg(notice.ChangedFiles.size()), dialog));
    layout->addWidget(MakeList(dialog, notice.ChangedFiles, QIcon()), 3);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Both are needed: a callback to do the undo and a run to undo. DescribeRun leaves UndoableRun
    // empty when no file changed, so no button appears then.
    if (undo && !notice.UndoableRun.isEmpty()) {
        const bool force = notice.ForceOffered;
        QPushButton *button = buttons->addButton(force ? WindowText::tr("Restore them anyway")
                                                       : WindowText::tr("Undo this run"),
                                                 QDialogButtonBox::ActionRole);
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, undo = std::move(undo), force] {
            // The dialog closes before undo runs, so whatever undo opens does not end up behind
            // it. Its deletion waits for the event loop, which keeps this handler and its copy of
            // undo alive during the call.
            dialog->accept();
            undo(force);
        });
    }
    if (withoutUndo && notice.WithoutUndoOffered) {
        QPushButton *button =
            buttons->addButton(WindowText::tr("Replace without undo"), QDialogButtonBox::ActionRole);
        QObject::connect(button, &QPushButton::clicked, dialog,
                         [dialog, withoutUndo = std::move(withoutUndo)] {
                             dialog->accept();
                             withoutUndo();
                         });
    }
    layout->addWidget(buttons);
    // Returns at once, unlike exec(); the pointer given back is good until the dialog is closed
    // and deleted.
    dialog->open();
    return dialog;
}
