// SPDX-License-Identifier: GPL-3.0-or-later
// "Печать": the results grid, the network total and the system type on the print window, with the
// title block and the tables of bands and branches.
#include <stdexcept>

#include <QLabel>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/print/calculation_printout.h"
#include "ui/print/print_window.h"

namespace norvalis {

PrintReport MainWindow::printReport() const
{
    return printReportOf(calc_, networkKind());
}

void MainWindow::printCalculation()
{
    if (!printWindow_)
        throw std::logic_error("The print window is not attached");
    const CalculationPrintout printout = calculationPrintout(calc_, networkKind());
    printWindow_->setReport(printout.report);
    printWindow_->printResults(printout.rows, printout.total, printout.kind, dialogs_);
}

}  // namespace norvalis
