#pragma once

#include <functional>

class QDialog;
class QWidget;
struct RunNotice;

// Opens, window-modal over parent, what the last run did: its outcome, every warning and every
// changed file, so that nothing the label has to leave out is hidden. Long paths are elided in the
// middle and whole in their tooltips. While the run can be undone, a button does it: undo is
// called, with force when the notice offers to restore files changed since the run, and the dialog
// closes. When the notice offers to run without undo, a button calls withoutUndo and the dialog
// closes. The dialog deletes itself when it is closed.
QDialog *OpenRunDetails(QWidget *parent, const RunNotice &notice, std::function<void(bool force)> undo = {},
                        std::function<void()> withoutUndo = {});
