// SPDX-License-Identifier: GPL-3.0-or-later
// The branch strip: a branch's total loss, its imbalance against the path it joins and the
// diaphragm that removes a negative imbalance.
#include "engine/branch_review.h"
#include "engine/faults.h"
#include "engine/rules/balancing.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/warning_dialog.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"

namespace norvalis {

void MainWindow::stepBranch()
{
    ui_->branchNumberEdit->setText(QString::number(ui_->branchSpinner->position()));
    const int b = textToInt(ui_->branchNumberEdit->text());
    if (!isReviewableBranch(net_, b)) {
        dialogs_.showMessage(QString::fromStdString(noSuchBranchMessage(net_)));
        return;
    }
    reviewBranchOnStrip(b);
}

void MainWindow::showClosedBranch(int b)
{
    if (!isReviewableBranch(net_, b))
        return;
    ui_->branchSpinner->setPosition(b);
    ui_->branchNumberEdit->setText(QString::number(b));
    try {
        reviewBranchOnStrip(b);
    } catch (const FloatingPointFault&) {
        // The joined path has no loss: there is no imbalance to show.
        ui_->branchLossLabel->setText(currencyText(net_.branchLoss[b]));
        ui_->imbalanceLabel->clear();
        ui_->diaphragmLabel->clear();
    }
}

void MainWindow::reviewBranchOnStrip(int b)
{
    // Shown before the imbalance, which fails when the joined path has no loss yet; the figures
    // of the branch shown before go first, so that none of them is left beside this one's.
    ui_->branchLossLabel->setText(currencyText(net_.branchLoss[b]));
    ui_->imbalanceLabel->clear();
    ui_->diaphragmLabel->clear();
    const BranchReview review = reviewBranch(net_, b, calc_.properties().imbalanceTolerance);
    showBranchReview(review, b);

    if (review.outcome == BranchReviewOutcome::PositiveImbalance && warningDialog_) {
        // It may already be open behind the main window.
        warningDialog_->show();
        warningDialog_->raise();
    }
}

void MainWindow::showBranchReview(const BranchReview& review, int b)
{
    ui_->branchLossLabel->setText(currencyText(review.totalLoss));
    ui_->imbalanceLabel->setText(percentText(review.imbalance));
    // The second rules say what every branch asks for, the same words the printout uses.
    if (net_.rules != RulesVersion::V1)
        ui_->diaphragmLabel->setText(QString::fromStdString(
            branchVerdictText(judgeBranch(net_, b, calc_.properties().imbalanceTolerance), localeDecimalSeparator().toLatin1())));
    else if (review.outcome == BranchReviewOutcome::DiaphragmNeeded)
        ui_->diaphragmLabel->setText(QString::fromStdString(diaphragmMessage(review, localeDecimalSeparator().toLatin1())));
    else
        ui_->diaphragmLabel->clear();
}

void MainWindow::setDocumentProperties(const DocumentProperties& properties)
{
    if (!steps().setProperties(calculationPropertiesOf(properties)).taken)
        return;
    // The tolerance judges the branch on the strip.
    refreshShownBranch();
}

void MainWindow::restoreDocumentProperties(const DocumentProperties& properties)
{
    calc_.restoreProperties(calculationPropertiesOf(properties));
    refreshShownBranch();
}

void MainWindow::refreshShownBranch()
{
    // Nothing is shown until the spinner has been clicked onto a branch.
    if (ui_->branchLossLabel->text().isEmpty())
        return;
    const int b = ui_->branchSpinner->position();
    if (!isReviewableBranch(net_, b))
        return;
    try {
        showBranchReview(reviewBranch(net_, b, calc_.properties().imbalanceTolerance), b);
    } catch (const FloatingPointFault&) {
        // The joined path has no loss: there is no imbalance to show.
        ui_->branchLossLabel->setText(currencyText(net_.branchLoss[b]));
        ui_->imbalanceLabel->clear();
        ui_->diaphragmLabel->clear();
    }
}

}  // namespace norvalis
