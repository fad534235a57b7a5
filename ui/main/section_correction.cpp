// SPDX-License-Identifier: GPL-3.0-or-later
// "ИСПРАВИТЬ": corrects the current section; the grid follows the tables.
#include <optional>

#include <QScopedValueRollback>

#include "engine/recalc.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/results_table.h"
#include "ui/platform/dialogs.h"

namespace norvalis {

namespace {

// What the correction panel holds: the quantity chosen and every text it might read.
CorrectionTexts correctionTexts(const Ui::MainWindowForm& ui)
{
    using Quantity = CorrectionTexts::Quantity;
    // The chosen quantity and every text the panel holds are read at once; the step decides which
    // texts it reads for that quantity.
    CorrectionTexts texts;
    // The buttons are tested in this order, so the first one checked wins; with none checked the
    // quantity is None.
    texts.quantity = ui.correctDiameterButton->isChecked()   ? Quantity::Diameter
                     : ui.correctVelocityButton->isChecked() ? Quantity::Velocity
                     : ui.correctResistanceButton->isChecked() ? Quantity::ExtraLoss
                                                    : Quantity::None;
    // Rectangular is simply "round not checked", so the round button alone decides the shape.
    texts.rectangular = !ui.roundButton->isChecked();
    texts.flexible = ui.flexibleDuctButton->isChecked();
    texts.diameter = ui.diameterCombo->currentText().toStdString();
    texts.width = ui.widthCombo->currentText().toStdString();
    texts.height = ui.heightCombo->currentText().toStdString();
    texts.velocity = ui.velocityEdit->text().toStdString();
    texts.extraLoss = ui.additionalResistanceEdit->text().toStdString();
    return texts;
}

}  // namespace

// Takes the correction as a step and then redraws from what the step left in the network and
// calculation; a step that was not taken returns at once with nothing redrawn.
void MainWindow::correctSection()
{
    const StepOutcome outcome = steps().correctSection(correctionTexts(*ui_), networkKind());
    if (!outcome.taken)
        return;
    // showingStep_ stays true until the function leaves by any path, including a fault passed on
    // by rethrowFault, and then gets back its earlier value.
    const QScopedValueRollback showing(showingStep_, true);
    // The refused field gets the focus before any fault is passed on, so it is focused even when
    // the handler's guard reports the fault.
    focusRefusedField(outcome);
    rethrowFault(outcome);
    // With no correction the step's own message tells the outcome, and the window is not redrawn.
    if (!outcome.correction) {
        showStepMessage(outcome);
        return;
    }
    // The section number is read whenever a correction is present.
    const SectionCorrection& correction = *outcome.correction;
    const int s = *outcome.section;

    using Kind = SectionCorrection::Kind;
    // A diameter correction writes the velocity it produced back into the panel; a rectangular one
    // also writes back the diameter, both read from the network the step updated.
    const bool roundDiameter = correction.kind == Kind::RoundDiameter;
    const bool rectangular = correction.kind == Kind::RectangularDiameter;
    if (roundDiameter || rectangular)
        ui_->velocityEdit->setText(currencyText(net_.sections[s].velocity));
    if (rectangular)
        ui_->diameterCombo->setCurrentText(currencyText(net_.sections[s].diameter));

    // The total loss, grid, shown branch and rules figures are all redrawn after a correction.
    ui_->networkLossLabel->setText(norvalis::networkTotalText(calc_));
    refreshGrid();
    refreshShownBranch();
    showRulesFigures();
}

}  // namespace norvalis
