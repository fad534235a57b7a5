// SPDX-License-Identifier: GPL-3.0-or-later
// "СЛЕДУЮЩИЙ": one section of the current path per click. The first pass takes flows and
// lengths, the second the own coefficients and tees and closes the path at its last section.
#include <optional>

#include <QScopedValueRollback>

#include "engine/losses.h"
#include "engine/tee.h"
#include "ui/main/main_window.h"
#include "ui/main/results_table_model.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/results_table.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

namespace {

// The user's own coefficients of section c; sections past the table's end have none.
Currency ownZetaOf(const Network& net, int c)
{
    return net.sectionOwnZeta.contains(c) ? net.sectionOwnZeta[c] : Currency{};
}

}  // namespace

// The walk steps on from the section it has just taken, whatever number was typed into the
// navigator meanwhile; the spinner and the section field follow the calculation's section.
void MainWindow::moveToNextSection()
{
    showNavigatorAt(net_.currentSection);
}

void MainWindow::showNavigatorAt(int s)
{
    ui_->sectionNumberSpinner->setPosition(s);
    ui_->sectionNumberEdit->setText(QString::number(s));
}

// 'o' checks "Отвод", 'p' checks "Проход", anything else leaves neither checked.
void MainWindow::teeButtonsFromTable(char side)
{
    if (side == 'o') {
        ui_->teeSideBranchButton->setChecked(true);
    } else if (side == 'p') {
        ui_->teePassageButton->setChecked(true);
    } else {
        uncheckRadio(ui_->teeSideBranchButton);
        uncheckRadio(ui_->teePassageButton);
    }
}

// A section without a tee side shows its stored flow and length and the tee panel closes.
void MainWindow::closingRefresh()
{
    const int c = net_.currentSection;
    const char side = net_.sectionTeeKind.contains(c) ? net_.sectionTeeKind[c] : '\0';
    if (side == 'o' || side == 'p')
        return;
    if (net_.sections.contains(c)) {
        ui_->sectionFlowEdit->setText(currencyText(net_.sections[c].flow));
        ui_->sectionLengthEdit->setText(currencyText(net_.sections[c].length));
    }
    uncheckRadio(ui_->teeSideBranchButton);
    uncheckRadio(ui_->teePassageButton);
    ui_->teePanel->switchOff();
    ui_->teeCheckBox->setChecked(false);
}

void MainWindow::showFirstPassStep(const StepOutcome& outcome)
{
    if (outcome.fault && outcome.section)
        resultsModel_->showStoredBeforeFault({*outcome.section}, ResultsTableModel::Reached::Inputs);
    rethrowFault(outcome);

    ui_->sectionFlowEdit->clear();
    ui_->sectionLengthEdit->clear();

    if (calc_.state() == WorkflowState::VelocityBand) {
        showState();
    } else {
        moveToNextSection();
        teeButtonsFromTable(net_.sectionTeeKind[net_.currentSection]);
    }
    closingRefresh();
    // The next flow, or the band's MIN once the flows are all in.
    takeTyping(calc_.state() == WorkflowState::FirstPass ? static_cast<QWidget*>(ui_->sectionFlowEdit) : ui_->minVelocityEdit);
}

void MainWindow::showClosedPath()
{
    const int first = net_.branchFirstSection[net_.currentBranch];
    // The network total is the trunk's, also when a branch was closed.
    ui_->networkLossLabel->setText(norvalis::networkTotalText(calc_));

    showState();
    showNavigatorAt(first);
    if (calc_.mode() == CalculationMode::Branch)
        showClosedBranch(net_.currentBranch);
}

void MainWindow::showSecondPassSection(int c)
{
    const SectionRecord& rec = net_.sections[c];
    const Currency own = ownZetaOf(net_, c);
    ui_->teeZetaEdit->setText(currencyText(rec.zetaSum - own));
    ui_->diameterCombo->setCurrentText(currencyText(rec.diameter));
    ui_->velocityEdit->setText(currencyText(rec.velocity));
    ui_->additionalResistanceEdit->setText(currencyText(rec.extraLoss));
    ui_->zetaSumEdit->setText(currencyText(own));

    if (c == net_.trunkSections) {
        uncheckRadio(ui_->teeSideBranchButton);
        uncheckRadio(ui_->teePassageButton);
        ui_->teePanel->setEnabled(false);
    } else {
        teeButtonsFromTable(net_.sectionTeeKind[c]);
    }
}

void MainWindow::showSecondPassStep(const StepOutcome& outcome, TeeSide chosenTee)
{
    if (outcome.fault && outcome.section)
        resultsModel_->showStoredBeforeFault({*outcome.section}, ResultsTableModel::Reached::Zeta);
    rethrowFault(outcome);

    if (outcome.pathClosed)
        showClosedPath();

    moveToNextSection();
    showSecondPassSection(net_.currentSection);
    closingRefresh();
    // The side chosen stays for the next section, unless the tables hold one of its own.
    const int next = net_.currentSection;
    const char stored = net_.sectionTeeKind.contains(next) ? net_.sectionTeeKind[next] : '\0';
    if (!outcome.pathClosed && stored != 'o' && stored != 'p')
        chooseTeeSide(chosenTee);
    // Once the path is closed the user goes on to correct it; until then, the next Σξ.
    takeTyping(outcome.pathClosed ? correctionField() : ui_->zetaSumEdit);
}

QWidget* MainWindow::correctionField() const
{
    // The one the checked correction choice has switched on.
    for (QWidget* field : {static_cast<QWidget*>(ui_->diameterCombo), static_cast<QWidget*>(ui_->velocityEdit),
                           static_cast<QWidget*>(ui_->additionalResistanceEdit)})
        if (field->isEnabled())
            return field;
    return ui_->velocityEdit;
}

void MainWindow::nextSection()
{
    const WorkflowState pass = calc_.state();
    const TeeSide tee = ui_->teeSideBranchButton->isChecked()   ? TeeSide::Branch
                        : ui_->teePassageButton->isChecked() ? TeeSide::Passage
                                                         : TeeSide::None;
    // The second pass takes the section's fittings with the Σζ they sum to.
    const std::vector<SectionFitting> fittings = pass == WorkflowState::SecondPass ? walkFieldFittings() : std::vector<SectionFitting>{};
    const StepOutcome outcome = steps().walkSection(
        {ui_->sectionFlowEdit->text().toStdString(), ui_->sectionLengthEdit->text().toStdString(), ui_->zetaSumEdit->text().toStdString(), tee},
        networkKind(), fittings);
    if (!outcome.taken)
        return;
    // The list chosen went with the step (or was typed over): the next section starts without.
    if (outcome.section)
        walkFittings_.reset();
    const QScopedValueRollback showing(showingStep_, true);
    focusRefusedField(outcome);
    if (outcome.inputRefused) {
        // The texts stay as typed, to be put right.
        showStepMessage(outcome);
        return;
    }
    if (!outcome.message.empty()) {
        showStepMessage(outcome);
        closingRefresh();
        return;
    }
    if (pass == WorkflowState::FirstPass)
        showFirstPassStep(outcome);
    else
        showSecondPassStep(outcome, tee);
}

}  // namespace norvalis
