// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the calculation's state: the panels, the set-up's OK and the branch menu take the look
// the calculation gives them. Only the tee and cross-section panels are also switched by the
// section options' handlers and the walk, where the look leaves them to those.
#include <QAction>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"

namespace norvalis {

namespace {

constexpr int kSetupPanelTrunkTop = 0;
constexpr int kSetupPanelBranchTop = -80;

void apply(Panel* panel, const PanelLook& look)
{
    panel->setEnabled(look.enabled);
    panel->setColor(look.color);
}

}  // namespace

void MainWindow::enterState(WorkflowState state)
{
    calc_.restore(calc_.network(), state, calc_.gridFromResultsFile());
    showState();
    logStart_ = calculation();
    forgetShownWindows();
}

void MainWindow::showState()
{
    const StateLook look = lookOf(calc_);
    Ui::MainWindowForm& ui = *ui_;

    ui.confirmSetupButton->setEnabled(look.setupConfirm);
    ui.branchCalculationAction->setEnabled(look.branchMenu);
    ui.sectionFlowEdit->setEnabled(look.flowAndLength);
    ui.sectionLengthEdit->setEnabled(look.flowAndLength);
    ui.setupPanel->move(ui.setupPanel->x(), look.branchLayout ? kSetupPanelBranchTop : kSetupPanelTrunkTop);
    for (QWidget* field : {ui.branchSectionCountEdit, ui.branchFirstSectionEdit, ui.junctionSectionEdit})
        field->setVisible(look.branchLayout);
    apply(ui.sectionEntryPanel, look.sectionInput);
    apply(ui.velocityBandPanel, look.velocityBand);
    apply(ui.zetaSumPanel, look.zetaSum);
    apply(ui.materialPanel, look.material);
    apply(ui.correctionPanel, look.correction);
    if (look.tee)
        apply(ui.teePanel, *look.tee);
    if (look.crossSection)
        apply(ui.shapePanel, *look.crossSection);
    ui.branchSpinner->setEnabled(look.branchReview);
    showRulesFigures();
}

}  // namespace norvalis
