// The branch strip: a branch's total loss, its imbalance against the path it joins and the
// diaphragm that removes a negative imbalance.

#include <QLabel>
#include <QLineEdit>

#include "engine/faults.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/warning_dialog.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/up_down.h"

namespace norvalis {

namespace {

// The loss of the joined path up to the section before the junction. A junction at section 1
// (or past the table) has no such section: its loss counts as 0, so the imbalance fails with the
// floating-point fault instead of reading outside the table.
Currency joinedPathLoss(const Network& net, int junction)
{
    const int before = junction - 1;
    return net.Sections.contains(before) ? net.Sections[before].PathLoss : Currency{};
}

}  // namespace

void TF1::UpDown2Click()
{
    ui_->Edit12->setText(QString::number(ui_->UpDown2->position()));
    const int b = textToInt(ui_->Edit12->text());
    if (b > net_.CurrentBranch || b <= 0) {
        dialogs_.showMessage(QStringLiteral("У вас всего  ") + QString::number(net_.CurrentBranch) +
                             QStringLiteral("  ответвлений(-я)(-е)"));
        return;
    }

    const Currency branchLoss = net_.BranchLoss[b];
    ui_->Label21->setText(currencyText(branchLoss));

    const Currency joined = joinedPathLoss(net_, net_.BranchNextSection[b]);
    const Currency imbalance =
        Currency::fromValue(checkedDivide((branchLoss - joined).value() * 100.0L, joined.value()));
    ui_->Label23->setText(currencyText(imbalance));

    if (imbalance > Currency{}) {
        // The branch resists more than the trunk: the trunk was chosen wrongly.
        if (Fo1_) {
            // It may already be open behind the main window.
            Fo1_->show();
            Fo1_->raise();
        }
    } else if (imbalance < Currency{}) {
        const int last = net_.BranchFirstSection[b] + net_.BranchSectionCount[b] - 1;
        if (net_.Sections.contains(last) && net_.Sections[last].Diameter > net_.DiaphragmDiameter[b]) {
            ui_->Label31->setText(QStringLiteral("НЕВЯЗКА = 0 ПРИ УСТАНОВКЕ ДИАФРАГМЫ , ДИАМЕТРОМ :  ") +
                             currencyText(net_.DiaphragmDiameter[b]) + QStringLiteral("  mm  НА  УЧАСТКЕ № ") +
                             QString::number(last));
        }
    }
}

}  // namespace norvalis
