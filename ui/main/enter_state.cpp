// Showing a workflow state: the panels, the set-up's OK and the branch menu take the state's
// settings. Some handlers switch single panels too (the section options, the walk's tee panel).
#include <QAction>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"

namespace norvalis {

namespace {

constexpr int kPanel1TrunkTop = 0;
constexpr int kPanel1BranchTop = -80;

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

void TF1::enterState(WorkflowState state)
{
    calc_.restore(calc_.network(), state, calc_.gridFromResultsFile());
    showState(state);
    logStart_ = calculation();
}

void TF1::showState(WorkflowState state)
{
    const StateLook& look = lookOf(state);
    Ui::MainWindowForm& ui = *ui_;

    enable(ui.BitBtn1, look.setupConfirm);
    enable(ui.N4, look.branchMenu);
    enable(ui.Edit18, look.flowAndLength);
    enable(ui.Edit19, look.flowAndLength);
    if (look.branchLayout) {
        const bool branch = *look.branchLayout;
        ui.Panel1->move(ui.Panel1->x(), branch ? kPanel1BranchTop : kPanel1TrunkTop);
        for (QWidget* field : {ui.Edit3, ui.Edit4, ui.Edit5})
            field->setVisible(branch);
    }
    apply(ui.Panel4, look.sectionInput);
    apply(ui.Panel5, look.velocityBand);
    apply(ui.Panel8, look.zetaSum);
    apply(ui.Panel6, look.tee);
    apply(ui.Panel7, look.material);
    apply(ui.Panel2, look.crossSection);
    apply(ui.Panel3, look.correction);

    // The review has branches to show once a branch is begun.
    ui.UpDown2->setEnabled(net_.CurrentBranch > 0);
}

}  // namespace norvalis
