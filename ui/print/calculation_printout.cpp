// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/calculation_printout.h"

namespace norvalis {

std::optional<NetworkDuty> networkDutyOf(const NetworkCalculation& calc)
{
    // The trunk's total shows once the trunk is closed; the duty stands in its place.
    const Network& net = calc.network();
    // No duty under the first rules, for a grid read from a results file, or while the total text
    // is still empty.
    if (net.rules == RulesVersion::V1 || calc.gridFromResultsFile() || networkTotalText(calc).isEmpty())
        return std::nullopt;
    NetworkDuty duty = heaviestPath(net);
    // A heaviest path without sections is treated as no duty.
    if (duty.sections.empty())
        return std::nullopt;
    return duty;
}

PrintReport printReportOf(const NetworkCalculation& calc, NetworkKind kind)
{
    const DocumentProperties properties = documentPropertiesOf(calc.properties());
    // Such a report carries the properties only: no bands, no branches and no duty.
    if (calc.gridFromResultsFile()) {
        PrintReport titleOnly;
        titleOnly.properties = properties;
        return titleOnly;
    }
    const Network& net = calc.network();
    const WorkflowState state = calc.state();
    // Only in these three states is the current branch passed as the one in progress, so its row
    // prints dashes; in any other state every branch counts as closed.
    const bool walking = state == WorkflowState::FirstPass || state == WorkflowState::VelocityBand ||
                         state == WorkflowState::SecondPass;
    PrintReport report =
        makePrintReport(net, kind, properties, walking ? std::optional<int>(net.currentBranch) : std::nullopt);
    report.duty = networkDutyOf(calc);
    return report;
}

CalculationPrintout calculationPrintout(const NetworkCalculation& calc, NetworkKind kind)
{
    // Fields in the struct's order: rows, total, kind, report.
    return {resultsTableRows(calc), networkTotalText(calc), kind, printReportOf(calc, kind)};
}

CalculationPrintout calculationPrintout(const StoredCalculation& stored)
{
    NetworkCalculation calc;
    // The stored parts are restored into a fresh calculation first and its properties after, so a
    // stored calculation prints through exactly the same path as the one in the window.
    calc.restore(stored.network, stored.state, stored.gridFromResultsFile, stored.history,
                 resultsLinesOf(stored.resultsLines));
    calc.restoreProperties(calculationPropertiesOf(stored.properties));
    return calculationPrintout(calc, stored.kind);
}

}  // namespace norvalis
