// The branch strip: a branch's total loss, its imbalance against the path it joins and the
// diaphragm that removes a negative imbalance.
#include "engine/branch_review.h"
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

    // Shown before the imbalance, which fails when the joined path has no loss yet.
    ui_->Label21->setText(currencyText(net_.BranchLoss[b]));
    const BranchReview review = reviewBranch(net_, b);
    ui_->Label23->setText(currencyText(review.imbalance));

    if (review.outcome == BranchReviewOutcome::PositiveImbalance) {
        if (Fo1_) {
            // It may already be open behind the main window.
            Fo1_->show();
            Fo1_->raise();
        }
    } else if (review.outcome == BranchReviewOutcome::DiaphragmNeeded) {
        ui_->Label31->setText(
            QString::fromStdString(diaphragmMessage(review, localeDecimalSeparator().toLatin1())));
    }
}

}  // namespace norvalis
