// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation as a file of version 3 holds it: taken from the window, and the window shown
// anew from it, its grid drawn from the tables.
#include <QScopedValueRollback>

#include "engine/setup_rules.h"
#include "ui/main/main_window.h"
#include "ui/main/results_grid.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"

namespace norvalis {

namespace {

// How far the walk has got in a path: whether its sizes, its Σζ and its losses are written.
struct PathProgress {
    bool sized = false;
    int zetaBefore = 0;  // sections before this one have their Σζ
    bool closed = false;
};

PathProgress progressOf(const Network& net, WorkflowState state, int p)
{
    if (p < net.CurrentBranch || state == WorkflowState::PathClosed)
        return {true, kSectionSlots + 1, true};
    if (state == WorkflowState::SecondPass)
        return {true, net.CurrentSection, false};
    return {};
}

}  // namespace

StoredCalculation MainWindow::storedCalculation() const
{
    StoredCalculation stored;
    stored.network = net_;
    // Under rules whose figures follow the inputs, the tees were taken for the network's kind
    // once a path is sized; before that, the kind chosen in the window.
    stored.kind = figuresFollowInputs(net_.Rules) && calc_.walkHistory().pathSized ? net_.Kind : networkKind();
    stored.network.Kind = stored.kind;
    stored.rulesVersion = static_cast<int>(net_.Rules);
    stored.state = calc_.state();
    stored.history = calc_.walkHistory();
    stored.properties = properties_;
    stored.gridFromResultsFile = calc_.gridFromResultsFile();
    // The lines of an opened results file stand from the first data row to the row count, the
    // last of them just out of sight, as its export writes them again.
    if (stored.gridFromResultsFile)
        for (int row = kResultsHeadingRows; row <= ui_->resultsGrid->rowCount(); ++row) {
            ResultsRow texts;
            for (int c = 0; c < kResultsFieldCount; ++c)
                texts[static_cast<std::size_t>(c)] = ui_->resultsGrid->cell(c + 1, row);
            stored.resultsLines.push_back(texts);
        }
    return stored;
}

void MainWindow::writeStoredRow(int p, int s, WorkflowState state)
{
    const SectionRecord& rec = net_.Sections[s];
    const PathProgress progress = progressOf(net_, state, p);
    const int row = s + p + 1;
    ResultsGrid& grid = *ui_->resultsGrid;
    grid.setCell(ResultsColumn::Section, row, QString::number(s));
    grid.setCell(ResultsColumn::Flow, row, currencyText(rec.Flow));
    grid.setCell(ResultsColumn::Length, row, currencyText(rec.Len));
    if (progress.sized) {
        grid.setCell(ResultsColumn::Diameter, row, currencyText(rec.Diameter));
        grid.setCell(ResultsColumn::Velocity, row, currencyText(rec.Velocity));
        grid.setCell(ResultsColumn::SpecificLoss, row, currencyText(rec.SpecLoss));
        grid.setCell(ResultsColumn::DynamicPressure, row, currencyText(rec.DynPressure));
    }
    if (s < progress.zetaBefore)
        grid.setCell(ResultsColumn::ZetaSum, row, currencyText(rec.ZetaSum));
    if (progress.closed) {
        grid.setCell(ResultsColumn::SectionLoss, row, currencyText(rec.SectionLoss));
        grid.setCell(ResultsColumn::PathLoss, row, currencyText(rec.PathLoss));
        grid.setCell(ResultsColumn::ExtraLoss, row, currencyText(rec.ExtraLoss));
        grid.setCell(ResultsColumn::CrossSection, row, crossSectionText(net_.SectionWidth[s], net_.SectionHeight[s]));
        // Every section of a closed path names its material; code 0 is the flexible duct a
        // correction made it.
        const Material* material = materialOfCode(net_.SectionMaterial[s]);
        grid.setCell(ResultsColumn::Material, row,
                     material ? QString::fromUtf8(material->name) : QStringLiteral("Гибкий"));
    }
}

void MainWindow::drawStoredGrid(WorkflowState state)
{
    ui_->resultsGrid->setRowCount(setupGridRowCount(net_).value_or(startGridRows_));
    const bool walked = state >= WorkflowState::FirstPass;
    for (int p = 0; p <= net_.CurrentBranch; ++p) {
        const bool accepted = p == 0 ? net_.TrunkSections >= 1 : net_.BranchNextSection[p] != 0;
        if (!accepted || (p == net_.CurrentBranch && !walked))
            continue;
        const int first = p == 0 ? 1 : net_.BranchFirstSection[p];
        const int last = p == net_.CurrentBranch ? net_.LastSection
                         : p == 0                ? net_.TrunkSections
                                                 : first + net_.BranchSectionCount[p] - 1;
        // A branch's heading stands just above its first section's row.
        if (p > 0)
            ui_->resultsGrid->setCell(ResultsColumn::Velocity, first + p, QStringLiteral("Ветка №") + QString::number(p));
        // The first pass has written the sections before the one in hand.
        const int written = p == net_.CurrentBranch && state == WorkflowState::FirstPass ? net_.CurrentSection - 1 : last;
        for (int s = first; s <= written; ++s)
            writeStoredRow(p, s, state);
    }
    if (net_.TrunkSections >= 1 && (net_.CurrentBranch > 0 || state == WorkflowState::PathClosed))
        ui_->networkLossLabel->setText(currencyText(net_.Sections[net_.TrunkSections].PathLoss));
}

void MainWindow::showStoredBranch(WorkflowState state)
{
    // The strip shows the last branch closed, as its walk left it, without the warning it gave.
    const int b = state == WorkflowState::PathClosed ? net_.CurrentBranch : net_.CurrentBranch - 1;
    if (b < 1 || !isReviewableBranch(net_, b))
        return;
    ui_->branchSpinner->setPosition(b);
    ui_->branchNumberEdit->setText(QString::number(b));
    ui_->branchLossLabel->setText(currencyText(net_.BranchLoss[b]));
    refreshShownBranch();
}

void MainWindow::showStoredCalculation(const StoredCalculation& stored)
{
    const QScopedValueRollback showing(showingStep_, true);
    // The file's rules come with its network; calculations begun from it take the window's.
    calc_ = NetworkCalculation(newRules_);
    clearCalculation();
    (stored.kind == NetworkKind::Exhaust ? ui_->exhaustButton : ui_->supplyButton)->setChecked(true);
    calc_.restore(stored.network, stored.state, stored.gridFromResultsFile, stored.history);
    drawStoredGrid(stored.state);
    if (stored.gridFromResultsFile) {
        showResultsLines(stored.resultsLines);
        ui_->resultsGrid->setFixedRows(kResultsHeadingRows);
    }
    properties_ = stored.properties;
    showStoredBranch(stored.state);
    showState();
    showNavigatorAt(net_.CurrentSection);
    // The section editor and the tee as the second pass leaves them on the section in hand.
    if (stored.state == WorkflowState::SecondPass || stored.state == WorkflowState::PathClosed) {
        const char side = net_.SectionTeeKind[net_.CurrentSection];
        if (side == 'o' || side == 'p')
            ui_->teeCheckBox->setChecked(true);
        showSecondPassSection(net_.CurrentSection);
        closingRefresh();
    }
    // The counts are the calculation's; the "Вид" menu follows them.
    if (net_.TrunkSections >= 1) {
        ui_->trunkSectionCountEdit->setText(QString::number(net_.TrunkSections));
        ui_->totalSectionCountEdit->setText(QString::number(net_.TotalSections));
    }
    if (decltype(net_.SectionMaterial)::contains(net_.CurrentSection))
        showSectionMaterial(net_.CurrentSection, false);
    // Undo goes back no further than the calculation opened.
    logStart_ = calculation();
    forgetShownWindows();
}

}  // namespace norvalis
