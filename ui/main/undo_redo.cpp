// SPDX-License-Identifier: GPL-3.0-or-later
// "Правка > Отменить" and "Правка > Повторить": the calculation undoes or redoes its step
// itself, and the window shows the picture it kept of itself at that point.
#include <QScopedValueRollback>

#include "ui/main/main_window.h"
#include "ui/main/warning_dialog.h"
#include "ui/main/window_snapshot_mapping.h"

namespace norvalis {

void MainWindow::keepShownWindow()
{
    // A step of the user's own after the retake's undo forgets its redo.
    retakeUndone_.reset();
    const std::size_t position = calc_.undoPosition();
    if (!shownPoints_.empty() && shownPoints_.back().position == position)
        return;
    shownPoints_.push_back({position, takeWindowSnapshot(*this)});
    // Pictures of steps the calculation no longer undoes go.
    while (shownPoints_.front().position < calc_.undoFloor())
        shownPoints_.pop_front();
}

void MainWindow::forgetShownWindows()
{
    retakenFrom_.reset();
    retakeUndone_.reset();
    calc_.forgetUndo();
    shownPoints_.clear();
    undonePoints_.clear();
    keepShownWindow();
}

void MainWindow::showWindowPoint(const WindowPoint& point)
{
    const QScopedValueRollback showing(showingStep_, true);
    applyWindowSnapshot(*this, point.window);
    showNetworkKind();
    refreshGrid();
    if (warningDialog_)
        warningDialog_->hide();
    showRulesFigures();
}

void MainWindow::undo()
{
    if (!calc_.canUndo()) {
        crossRetake(RetakeDirection::Undo);
        return;
    }
    // The window now, for redo: what was typed since the step included.
    WindowPoint now{calc_.undoPosition(), takeWindowSnapshot(*this)};
    if (!shownPoints_.empty() && shownPoints_.back().position == now.position)
        shownPoints_.pop_back();
    // Without a picture of the window before the step it cannot be shown: nothing is undone.
    if (shownPoints_.empty() || shownPoints_.back().position != now.position - 1) {
        shownPoints_.push_back(std::move(now));
        return;
    }
    calc_.undo();
    undonePoints_.push_back(std::move(now));
    showWindowPoint(shownPoints_.back());
}

void MainWindow::redo()
{
    // A step of the user's own since the undo forgot what was undone.
    if (!calc_.canRedo() && crossRetake(RetakeDirection::Redo))
        return;
    if (!calc_.canRedo() || undonePoints_.empty() || undonePoints_.back().position != calc_.undoPosition() + 1) {
        undonePoints_.clear();
        return;
    }
    // Redoing the steps before it keeps the retake's redo.
    std::optional<RetakenFrom> retake = std::move(retakeUndone_);
    keepShownWindow();
    retakeUndone_ = std::move(retake);
    calc_.redo();
    shownPoints_.push_back(std::move(undonePoints_.back()));
    undonePoints_.pop_back();
    showWindowPoint(shownPoints_.back());
}

}  // namespace norvalis
