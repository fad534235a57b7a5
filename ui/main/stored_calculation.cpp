// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation as a file of version 3 holds it, taken from the window; and the window drawn
// anew from a calculation as it stands: one opened from a file of any version, retaken or edited.
#include <QScopedValueRollback>

#include "engine/setup_rules.h"
#include "ui/main/main_window.h"
#include "ui/main/results_grid.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/warning_dialog.h"
#include "ui/platform/conversions.h"
#include "ui/platform/results_table.h"

namespace norvalis {

StoredCalculation MainWindow::storedCalculation() const
{
    StoredCalculation stored;
    // The kind the figures were taken for: the network's, whatever the buttons say since.
    stored.kind = net_.kind;
    stored.network = net_;
    stored.rulesVersion = static_cast<int>(net_.rules);
    stored.state = calc_.state();
    stored.history = calc_.walkHistory();
    stored.properties = documentProperties();
    stored.gridFromResultsFile = calc_.gridFromResultsFile();
    // Every line of an opened results file, the last one out of sight included.
    stored.resultsLines = resultsRowsOf(calc_.resultsLines());
    return stored;
}

void MainWindow::drawStoredGrid()
{
    if (calc_.gridFromResultsFile())
        ui_->resultsGrid->setRowCount(static_cast<int>(calc_.resultsLines().size()) + 1);
    else
        ui_->resultsGrid->setRowCount(setupGridRowCount(net_).value_or(startGridRows_));
    refreshGrid();
    ui_->networkLossLabel->setText(norvalis::networkTotalText(calc_));
}

void MainWindow::showStoredBranch(WorkflowState state)
{
    // The strip shows the last branch closed, as its walk left it, without the warning it gave.
    const int b = state == WorkflowState::PathClosed ? net_.currentBranch : net_.currentBranch - 1;
    if (b < 1 || !isReviewableBranch(net_, b))
        return;
    ui_->branchSpinner->setPosition(b);
    ui_->branchNumberEdit->setText(QString::number(b));
    ui_->branchLossLabel->setText(currencyText(net_.branchLoss[b]));
    refreshShownBranch();
}

void MainWindow::showStoredCalculation(const StoredCalculation& stored)
{
    // The file's rules come with its network; calculations begun from it take the window's.
    calc_ = NetworkCalculation(newRules_);
    calc_.restore(stored.network, stored.state, stored.gridFromResultsFile, stored.history,
                  resultsLinesOf(stored.resultsLines));
    // Before the strip is drawn: its tolerance judges the branch shown.
    calc_.restoreProperties(calculationPropertiesOf(stored.properties));
    showCalculation(stored.kind);
    // Undo goes back no further than the calculation opened.
    logStart_ = calculation();
    forgetShownWindows();
}

void MainWindow::showCalculation(NetworkKind kind)
{
    const QScopedValueRollback showing(showingStep_, true);
    clearCalculation();
    // The question of a positive imbalance belonged to what the window showed before.
    if (warningDialog_)
        warningDialog_->hide();
    (kind == NetworkKind::Exhaust ? ui_->exhaustButton : ui_->supplyButton)->setChecked(true);
    drawStoredGrid();
    const WorkflowState state = calc_.state();
    showStoredBranch(state);
    showState();
    showNavigatorAt(net_.currentSection);
    // The section editor and the tee as the second pass leaves them on the section in hand.
    if (state == WorkflowState::SecondPass || state == WorkflowState::PathClosed) {
        const char side = net_.sectionTeeKind[net_.currentSection];
        if (side == 'o' || side == 'p')
            ui_->teeCheckBox->setChecked(true);
        showSecondPassSection(net_.currentSection);
        closingRefresh();
    }
    // The counts are the calculation's; the "Вид" menu follows them.
    if (net_.trunkSections >= 1) {
        ui_->trunkSectionCountEdit->setText(QString::number(net_.trunkSections));
        ui_->totalSectionCountEdit->setText(QString::number(net_.totalSections));
    }
    if (decltype(net_.sectionMaterial)::contains(net_.currentSection))
        showSectionMaterial(net_.currentSection, false);
}

}  // namespace norvalis
