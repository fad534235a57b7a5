// SPDX-License-Identifier: GPL-3.0-or-later
// The window's whole calculation as one value, the window put back where a saved one stood, and
// a log of steps opened: taken again by the calculation.
#include <tuple>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/window_snapshot_mapping.h"
#include "ui/platform/results_table.h"

namespace norvalis {

namespace {

// A results file's lines as a saved grid of older files holds them: from the first data row to
// the row count, the last just out of sight.
ResultsLines resultsLinesOfGrid(const WindowSnapshot& window)
{
    ResultsLines lines;
    if (!window.gridFromResultsFile)
        return lines;
    for (int r = kResultsHeadingRows; r <= window.gridRowCount && r < static_cast<int>(window.gridCells.size()); ++r) {
        const std::vector<QString>& cells = window.gridCells[static_cast<std::size_t>(r)];
        ResultsLine line;
        for (std::size_t c = 0; c < line.size() && c + 1 < cells.size(); ++c)
            line[c] = cells[c + 1].toStdString();
        lines.push_back(std::move(line));
    }
    return lines;
}

// Whether two networks are the same, their single figures compared before their tables: a step
// nearly always changes one of those (the section in hand, a count) or an early section.
bool sameNetwork(const Network& a, const Network& b)
{
    const auto figures = [](const Network& n) {
        return std::tie(n.kind, n.lastSection, n.totalSections, n.trunkSections, n.calcMode, n.currentBranch,
                        n.currentSection, n.junctionSection, n.velocityMin, n.velocityMax, n.rules);
    };
    return figures(a) == figures(b) && a == b;
}

}  // namespace

WindowSnapshot MainWindow::windowSnapshot() const
{
    WindowSnapshot window = takeWindowSnapshot(*this);
    window.state = workflowStateName(calc_.state());
    window.currentPath = net_.currentBranch;
    window.gridFromResultsFile = calc_.gridFromResultsFile();
    return window;
}

Calculation MainWindow::calculation() const
{
    Calculation calc;
    calc.kind = networkKind();
    calc.network = net_;
    calc.window = windowSnapshot();
    calc.properties = documentProperties();
    return calc;
}

bool MainWindow::holdsCalculation(const Calculation& calc) const
{
    // The controls are read last, and only when all else is the same.
    return calc.kind == networkKind() && sameNetwork(calc.network, net_) && calc.properties == documentProperties() &&
           calc.window == windowSnapshot();
}

void MainWindow::restoreCalculation(const Calculation& calc)
{
    const WorkflowState state = workflowStateOfName(calc.window.state);
    // The controls as they were saved, not as entering the state would set them: a state's look
    // leaves some controls as the steps before it left them.
    applyWindowSnapshot(*this, calc.window);
    // The kind the file names is the network's: older files kept it apart from the network.
    Network net = calc.network;
    net.kind = calc.kind;
    calc_.restore(net, state, calc.window.gridFromResultsFile, resultsLinesOfGrid(calc.window));
    showNetworkKind();
    refreshGrid();
    // Undo goes back no further than the calculation put back.
    logStart_ = calc;
    calc_.restoreProperties(calculationPropertiesOf(calc.properties));
    // Files saved while the trunk item was closed after the first branch: it now starts a new
    // calculation instead.
    ui_->trunkCalculationAction->setEnabled(true);
    forgetShownWindows();
}

void MainWindow::openLog(const std::optional<Calculation>& start, const std::vector<LoggedStep>& steps,
                         RulesVersion rules, NetworkKind kind)
{
    NetworkCalculation from(rules);
    if (start)
        from.restore(start->network, workflowStateOfName(start->window.state), start->window.gridFromResultsFile,
                     resultsLinesOfGrid(start->window));
    // Every step comes out as logged, or nothing changes.
    NetworkCalculation logged = NetworkCalculation::fromLog(from, steps);
    if (start && steps.empty()) {
        // A calculation saved as its window stood, without steps: put back so.
        calc_ = NetworkCalculation(rules);
        restoreCalculation(*start);
        return;
    }
    calc_ = std::move(logged);
    // The buttons of older programs chose no step: a kind they showed other than the steps' was
    // chosen after its figures were taken, as the kind step of those rules takes it.
    if (calc_.network().kind != kind)
        calc_.chooseKind(kind);
    showCalculation();
    logStart_ = start;
    // Undo starts from the calculation opened.
    forgetShownWindows();
}

}  // namespace norvalis
