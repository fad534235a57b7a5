// SPDX-License-Identifier: GPL-3.0-or-later
// Network set-up: the counts of the network, the calculation kind and the confirmation of each
// path, and the restart that the warning dialog's Yes asks for.
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "engine/setup_rules.h"
#include "engine/tables_init.h"
#include "ui/main/main_window.h"
#include "ui/main/results_grid.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/keyboard.h"
#include "ui/main/warning_dialog.h"

namespace norvalis {

void MainWindow::totalSectionCountChanged()
{
    ui_->kindMenu->menuAction()->setEnabled(!ui_->trunkSectionCountEdit->text().isEmpty() && !ui_->totalSectionCountEdit->text().isEmpty());
}

void MainWindow::showStepMessage(const StepOutcome& outcome)
{
    if (!outcome.message.empty())
        dialogs_.showMessage(QString::fromStdString(outcome.message));
}

void MainWindow::rethrowFault(const StepOutcome& outcome)
{
    if (outcome.fault)
        std::rethrow_exception(outcome.fault);
}

NetworkCalculation& MainWindow::steps()
{
    // The window as the steps so far left it, for undo to show again.
    keepShownWindow();
    calc_.setDecimalSeparator(localeDecimalSeparator().unicode());
    return calc_;
}

void MainWindow::chooseTrunkCalculation()
{
    if (!may(WorkflowStep::ChooseTrunk))
        return;
    // Once a branch is begun the trunk is that network's: a trunk again is a new network, so
    // that its tees never meet the old network's junctions.
    if (calc_.trunkChoiceStartsAfresh()) {
        if (!mayCloseCalculation())
            return;
        startAfresh();
    }
    enterTrunkChoice();
    // Chosen from the menu, the trunk's counts are confirmed next: Enter presses OK.
    ui_->confirmSetupButton->setFocus(Qt::OtherFocusReason);
}

void MainWindow::enterTrunkChoice()
{
    if (!steps().chooseTrunk().taken)
        return;
    const QScopedValueRollback showing(showingStep_, true);
    ui_->pathNumberEdit->setText(QStringLiteral("M"));
    showState();
}

void MainWindow::chooseBranchCalculation()
{
    const StepOutcome outcome = steps().chooseBranch(ui_->totalSectionCountEdit->text().toStdString());
    showStepMessage(outcome);
    if (!outcome.taken || !outcome.message.empty())
        return;
    const QScopedValueRollback showing(showingStep_, true);
    showState();
    takeTyping(ui_->branchSectionCountEdit);
    ui_->pathNumberEdit->setText(QString::number(net_.currentBranch));
    // A branch always starts at the next free number: filled in, to be confirmed or retyped.
    ui_->branchFirstSectionEdit->setText(QString::number(net_.lastSection + 1));
}

void MainWindow::confirmSetup()
{
    const CalculationMode mode = calc_.mode();
    const StepOutcome outcome = steps().confirmSetup({ui_->totalSectionCountEdit->text().toStdString(), ui_->trunkSectionCountEdit->text().toStdString(),
                                                    ui_->pathNumberEdit->text().toStdString(), ui_->branchSectionCountEdit->text().toStdString(),
                                                    ui_->branchFirstSectionEdit->text().toStdString(), ui_->junctionSectionEdit->text().toStdString()});
    if (!outcome.taken)
        return;
    const QScopedValueRollback showing(showingStep_, true);
    focusRefusedField(outcome);
    if (outcome.gridRowCount)
        ui_->resultsGrid->setRowCount(*outcome.gridRowCount);
    rethrowFault(outcome);
    showStepMessage(outcome);
    if (mode == CalculationMode::Trunk)
        confirmTrunk();
    else if (mode == CalculationMode::Branch)
        confirmBranch();
}

void MainWindow::confirmTrunk()
{
    if (calc_.state() == WorkflowState::SetupRefused) {
        showState();
        return;
    }
    showState();
    takeTyping(ui_->sectionFlowEdit);
}

void MainWindow::confirmBranch()
{
    if (calc_.state() != WorkflowState::FirstPass)
        return;
    showState();
    ui_->maxVelocityEdit->setText(currencyText(net_.sections[net_.junctionSection].velocity));
    showBranchFirstSection(net_.currentSection);
    takeTyping(ui_->sectionFlowEdit);
}

void MainWindow::showBranchFirstSection(int f)
{
    ui_->sectionNumberSpinner->setPosition(f);
    ui_->sectionNumberEdit->setText(QString::number(f));
    const SectionRecord& first = net_.sections[f];
    ui_->sectionFlowEdit->setText(currencyText(first.flow));
    ui_->sectionLengthEdit->setText(currencyText(first.length));
    ui_->diameterCombo->setCurrentText(currencyText(first.diameter));
    ui_->velocityEdit->setText(currencyText(first.velocity));
    ui_->additionalResistanceEdit->setText(currencyText(first.extraLoss));
    if (!ui_->widthCombo->isHidden()) {
        ui_->widthCombo->setCurrentText(QString::number(net_.sectionWidth[f]));
        ui_->heightCombo->setCurrentText(QString::number(net_.sectionHeight[f]));
    }
}

void MainWindow::clearCalculation()
{
    ui_->sectionNumberSpinner->setPosition(1);
    {
        const QSignalBlocker quiet(ui_->sectionNumberEdit);
        ui_->sectionNumberEdit->setText(QStringLiteral("1"));
    }
    refreshGrid();
    ui_->networkLossLabel->clear();
    ui_->branchLossLabel->clear();
    ui_->imbalanceLabel->clear();
    ui_->diaphragmLabel->clear();
    ui_->branchSpinner->setPosition(0);
    ui_->branchNumberEdit->setText(QStringLiteral("0"));
    for (QLineEdit* branchField : {ui_->branchSectionCountEdit, ui_->branchFirstSectionEdit, ui_->junctionSectionEdit})
        branchField->clear();
    uncheckRadio(ui_->teeSideBranchButton);
    uncheckRadio(ui_->teePassageButton);
    ui_->teePanel->switchOff();
    if (decltype(net_.sectionMaterial)::contains(net_.currentSection))
        showSectionMaterial(net_.currentSection, false);
}

void MainWindow::restartTrunk()
{
    steps().restartTrunk(ui_->resultsGrid->rowCount());
    const QScopedValueRollback showing(showingStep_, true);
    clearCalculation();
    ui_->pathNumberEdit->setText(QStringLiteral("M"));
    showState();
    activateWindow();
    takeTyping(ui_->trunkSectionCountEdit);
}

bool MainWindow::mayCloseCalculation()
{
    // The one question is about unsaved work: a calculation all in its file is closed without
    // one, and even then undo brings it back.
    return !mayDiscardWork_ || mayDiscardWork_();
}

void MainWindow::newCalculation()
{
    // Before anything is set up there is nothing to close.
    if (calc_.state() != WorkflowState::Start && !mayCloseCalculation())
        return;
    startAfresh();
    takeTyping(ui_->trunkSectionCountEdit);
}

void MainWindow::startAfresh()
{
    steps().startNewCalculation();
    const QScopedValueRollback showing(showingStep_, true);
    clearCalculation();
    // Its question belongs to the network just closed.
    if (warningDialog_)
        warningDialog_->hide();
    showState();
    // A new calculation is no longer the one in its file; taken again by undo, it is.
    if (startedAfresh_)
        startedAfresh_();
}

}  // namespace norvalis
