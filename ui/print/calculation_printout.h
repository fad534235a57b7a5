// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

#include "engine/network_calculation.h"
#include "engine/rules/duty.h"
#include "io/calculation_file_v3.h"
#include "ui/platform/results_table.h"
#include "ui/print/print_report.h"

namespace norvalis {

// Everything a printed calculation shows, drawn from the calculation alone, never from a window:
// the table's rows, the network's total, the system's kind and what the printout adds.
struct CalculationPrintout {
    TableTexts rows;
    QString total;
    NetworkKind kind = NetworkKind::Supply;
    PrintReport report;
};

// Under rules newer than the first, once the trunk is closed, the path the fan must overcome;
// none for a grid read from a results file, which is not the tables' to judge.
std::optional<NetworkDuty> networkDutyOf(const NetworkCalculation& calc);

// The properties, bands and branches the printout adds to the grid of calc taken for kind; a grid
// read from a results file takes the title block only.
PrintReport printReportOf(const NetworkCalculation& calc, NetworkKind kind);

CalculationPrintout calculationPrintout(const NetworkCalculation& calc, NetworkKind kind);
// The same of a calculation as its file keeps it, e.g. a project's system not in the window.
CalculationPrintout calculationPrintout(const StoredCalculation& stored);

}  // namespace norvalis
