// SPDX-License-Identifier: GPL-3.0-or-later
// A project's systems share the one window: the system shown is taken out whole, with its undo
// and the pictures undo shows, and another put back where it stood, without a handler running.
#include <QScopedValueRollback>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/warning_dialog.h"
#include "ui/main/window_snapshot_mapping.h"

namespace norvalis {

MainWindow::SystemInWindow MainWindow::takeSystem()
{
    SystemInWindow system{std::move(calc_), std::move(shownPoints_), std::move(undonePoints_), std::move(logStart_),
                          takeWindowSnapshot(*this)};
    calc_ = NetworkCalculation{};
    shownPoints_.clear();
    undonePoints_.clear();
    logStart_.reset();
    // What belongs to the system taken out must not act on the next one: the undo of a retake
    // under today's rules and the fittings chosen for its walk's field, not yet taken.
    retakenFrom_.reset();
    retakeUndone_.reset();
    walkFittings_.reset();
    refreshGrid();
    return system;
}

void MainWindow::showSystem(SystemInWindow&& system)
{
    const QScopedValueRollback showing(showingStep_, true);
    calc_ = std::move(system.calc);
    shownPoints_ = std::move(system.shownPoints);
    undonePoints_ = std::move(system.undonePoints);
    logStart_ = std::move(system.logStart);
    applyWindowSnapshot(*this, system.window);
    refreshGrid();
    if (warningDialog_)
        warningDialog_->hide();
}

}  // namespace norvalis
