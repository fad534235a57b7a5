// Showing a workflow state: the panels, the set-up's OK and the branch menu take the state's
// settings. Some handlers switch single panels too (the section options, the walk's tee panel).
#include <QAction>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"

namespace norvalis {

namespace {

constexpr int kSetupPanelTrunkTop = 0;
constexpr int kSetupPanelBranchTop = -80;

void apply(Panel* panel, const PanelSetting& setting)
{
    if (setting.enabled)
        panel->setEnabled(*setting.enabled);
    if (setting.color)
        panel->setColor(*setting.color);
}

template <typename Control>
void enable(Control* control, const std::optional<bool>& on)
{
    if (on)
        control->setEnabled(*on);
}

}  // namespace

void MainWindow::enterState(WorkflowState state)
{
    calc_.restore(calc_.network(), state, calc_.gridFromResultsFile());
    showState(state);
    logStart_ = calculation();
}

void MainWindow::showState(WorkflowState state)
{
    const StateLook& look = lookOf(state);
    Ui::MainWindowForm& ui = *ui_;

    enable(ui.confirmSetupButton, look.setupConfirm);
    enable(ui.branchCalculationAction, look.branchMenu);
    enable(ui.sectionFlowEdit, look.flowAndLength);
    enable(ui.sectionLengthEdit, look.flowAndLength);
    if (look.branchLayout) {
        const bool branch = *look.branchLayout;
        ui.setupPanel->move(ui.setupPanel->x(), branch ? kSetupPanelBranchTop : kSetupPanelTrunkTop);
        for (QWidget* field : {ui.branchSectionCountEdit, ui.branchFirstSectionEdit, ui.junctionSectionEdit})
            field->setVisible(branch);
    }
    apply(ui.sectionEntryPanel, look.sectionInput);
    apply(ui.velocityBandPanel, look.velocityBand);
    apply(ui.zetaSumPanel, look.zetaSum);
    apply(ui.teePanel, look.tee);
    apply(ui.materialPanel, look.material);
    apply(ui.shapePanel, look.crossSection);
    apply(ui.correctionPanel, look.correction);

    // The review has branches to show once a branch is begun.
    ui.branchSpinner->setEnabled(net_.CurrentBranch > 0);
}

}  // namespace norvalis
