// SPDX-License-Identifier: GPL-3.0-or-later
// "Печать": the results grid, the network total and the system type on the print window, with the
// title block and the tables of bands and branches.
#include <stdexcept>

#include <QLabel>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/results_table.h"
#include "ui/print/print_window.h"

namespace norvalis {

PrintReport MainWindow::printReport() const
{
    // The tables did not produce a grid read from a results file: only the title block goes with it.
    if (calc_.gridFromResultsFile()) {
        PrintReport titleOnly;
        titleOnly.properties = properties_;
        return titleOnly;
    }
    const WorkflowState state = calc_.state();
    const bool walking = state == WorkflowState::FirstPass || state == WorkflowState::VelocityBand ||
                         state == WorkflowState::SecondPass;
    PrintReport report = makePrintReport(net_, networkKind(), properties_,
                                         walking ? std::optional<int>(net_.currentBranch) : std::nullopt);
    report.duty = networkDuty();
    return report;
}

void MainWindow::printCalculation()
{
    if (!printWindow_)
        throw std::logic_error("The print window is not attached");
    printWindow_->setReport(printReport());
    printWindow_->printResults(resultsTableRows(calc_), norvalis::networkTotalText(calc_), networkKind(), dialogs_);
}

}  // namespace norvalis
