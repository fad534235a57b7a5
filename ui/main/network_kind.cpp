// SPDX-License-Identifier: GPL-3.0-or-later
// The network's kind: the calculation's, chosen by a step when the user toggles its buttons, and
// the buttons drawn from the calculation whatever brought it where it stands.
#include <QScopedValueRollback>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/results_table.h"

namespace norvalis {

NetworkKind MainWindow::networkKind() const
{
    return net_.kind;
}

void MainWindow::connectKindButtons()
{
    connectWhenChecked(ui_->supplyButton, this, dialogs_, [this] { chooseNetworkKind(NetworkKind::Supply); });
    connectWhenChecked(ui_->exhaustButton, this, dialogs_, [this] { chooseNetworkKind(NetworkKind::Exhaust); });
}

void MainWindow::chooseNetworkKind(NetworkKind kind)
{
    // The buttons drawn from the calculation choose nothing.
    if (showingStep_)
        return;
    if (!steps().chooseKind(kind).taken)
        return;
    refreshGrid();
    // Under earlier rules the figures stay as they were taken.
    if (!figuresFollowInputs(net_.rules))
        return;
    const QScopedValueRollback showing(showingStep_, true);
    // The tees, and every loss and bore after them, were taken again.
    if (const QString total = norvalis::networkTotalText(calc_); !total.isEmpty())
        ui_->networkLossLabel->setText(total);
    refreshShownBranch();
    showRulesFigures();
    // The tee of the section in hand, as the walk and the navigator show it.
    const int c = net_.currentSection;
    const bool walked = calc_.state() == WorkflowState::SecondPass || calc_.state() == WorkflowState::PathClosed;
    if (walked && c >= 1 && c <= net_.lastSection && net_.sectionOwnZeta.contains(c))
        ui_->teeZetaEdit->setText(currencyText(net_.sections[c].zetaSum - net_.sectionOwnZeta[c]));
}

void MainWindow::showNetworkKind()
{
    QRadioButton* shown = net_.kind == NetworkKind::Exhaust ? ui_->exhaustButton : ui_->supplyButton;
    if (shown->isChecked())
        return;
    // Unblocked, so that whatever follows the kind (the title) follows it here too.
    const QScopedValueRollback showing(showingStep_, true);
    shown->setChecked(true);
}

}  // namespace norvalis
