// The branch strip: a branch's total loss, its imbalance against the path it joins and the
// diaphragm that removes a negative imbalance.
#include "engine/branch_review.h"
#include "engine/faults.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/warning_dialog.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"

namespace norvalis {

void TF1::UpDown2Click()
{
    ui_->Edit12->setText(QString::number(ui_->UpDown2->position()));
    const int b = textToInt(ui_->Edit12->text());
    if (!isReviewableBranch(net_, b)) {
        dialogs_.showMessage(QString::fromStdString(noSuchBranchMessage(net_)));
        return;
    }

    // Shown before the imbalance, which fails when the joined path has no loss yet; the figures
    // of the branch shown before go first, so that none of them is left beside this one's.
    ui_->Label21->setText(currencyText(net_.BranchLoss[b]));
    ui_->Label23->clear();
    ui_->Label31->clear();
    const BranchReview review = reviewBranch(net_, b);
    showBranchReview(review);

    if (review.outcome == BranchReviewOutcome::PositiveImbalance && Fo1_) {
        // It may already be open behind the main window.
        Fo1_->show();
        Fo1_->raise();
    }
}

void TF1::showBranchReview(const BranchReview& review)
{
    ui_->Label21->setText(currencyText(review.totalLoss));
    ui_->Label23->setText(currencyText(review.imbalance));
    if (review.outcome == BranchReviewOutcome::DiaphragmNeeded)
        ui_->Label31->setText(QString::fromStdString(diaphragmMessage(review, localeDecimalSeparator().toLatin1())));
    else
        ui_->Label31->clear();
}

void TF1::refreshShownBranch()
{
    // Nothing is shown until the spinner has been clicked onto a branch.
    if (ui_->Label21->text().isEmpty())
        return;
    const int b = ui_->UpDown2->position();
    if (!isReviewableBranch(net_, b))
        return;
    try {
        showBranchReview(reviewBranch(net_, b));
    } catch (const FloatingPointFault&) {
        // The joined path has no loss: there is no imbalance to show.
        ui_->Label21->setText(currencyText(net_.BranchLoss[b]));
        ui_->Label23->clear();
        ui_->Label31->clear();
    }
}

}  // namespace norvalis
