// SPDX-License-Identifier: GPL-3.0-or-later
// The velocity band's OK: sizes the current path and opens the second pass of the walk.
#include <QScopedValueRollback>

#include "ui/main/main_window.h"
#include "ui/main/results_table_model.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

void MainWindow::sizeDiameters()
{
    const StepOutcome outcome = steps().confirmVelocityBand(ui_->minVelocityEdit->text().toStdString(), ui_->maxVelocityEdit->text().toStdString());
    if (!outcome.taken)
        return;
    const QScopedValueRollback showing(showingStep_, true);
    focusRefusedField(outcome);
    if (outcome.inputRefused) {
        showStepMessage(outcome);
        return;
    }
    if (outcome.fault)
        resultsModel_->showStoredBeforeFault(outcome.sizedSections, ResultsTableModel::Reached::Sized);
    rethrowFault(outcome);

    showState();
    showNavigatorAt(net_.currentSection);

    // The navigator's refill as typing the number does, then the tee side three ways: neither
    // button for a section without one.
    refillSectionEditor(net_.currentSection, false);
    teeButtonsFromTable(net_.sectionTeeKind[net_.currentSection]);
    takeTyping(ui_->zetaSumEdit);
}

}  // namespace norvalis
