// SPDX-License-Identifier: GPL-3.0-or-later
// "Вставить участок", "Удалить участок" and "Добавить ветку": the network's shape changed at the
// section chosen, each as one step of the calculation; the grid is then drawn again from the
// tables, whose numbers have moved.
#include <QAction>
#include <QKeySequence>
#include <QScopedValueRollback>
#include <QTableView>

#include "engine/branch_review.h"
#include "engine/messages.h"
#include "engine/setup_rules.h"
#include "ui/main/add_branch_dialog.h"
#include "ui/main/delete_section_dialog.h"
#include "ui/main/insert_section_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/results_grid.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

// Wires the three reshape actions to Ctrl+Shift+I, D and B. Each handler passes a member pointer
// to runAtChosenSection, so the section is looked up when the action fires, not when it is
// connected.
void MainWindow::setUpShapeActions()
{
    Ui::MainWindowForm& ui = *ui_;
    ui.insertSectionAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    ui.deleteSectionAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    ui.addBranchAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    connectHandler(ui.insertSectionAction, &QAction::triggered, this, dialogs_,
                   [this] { runAtChosenSection(&MainWindow::insertSectionAfter); });
    connectHandler(ui.deleteSectionAction, &QAction::triggered, this, dialogs_,
                   [this] { runAtChosenSection(&MainWindow::deleteSection); });
    connectHandler(ui.addBranchAction, &QAction::triggered, this, dialogs_,
                   [this] { runAtChosenSection(&MainWindow::addBranchAt); });
}

// Takes the section from the grid's current cell when that row holds one, and otherwise from the
// section number field. It returns 0 when neither gives a section.
int MainWindow::chosenSection() const
{
    const QModelIndex current = ui_->resultsGrid->bodyView()->currentIndex();
    if (current.isValid()) {
        // The body view counts its rows from zero below the fixed rows, so the fixed rows are
        // added to get the model's row. For example, body row 0 with 2 fixed rows is model row 2.
        const int row = current.row() + ui_->resultsGrid->fixedRows();
        // The model's section, not the cell's text: a results file's line is no section.
        if (const int s = resultsModel_->sectionAtRow(row); s > 0)
            return s;
    }
    // Text that is not a number reads as 0, and negatives are clamped to 0. Either way
    // runAtChosenSection then asks the user to choose a section.
    return std::max(ui_->sectionNumberEdit->text().trimmed().toInt(), 0);
}

void MainWindow::runAtChosenSection(void (MainWindow::*action)(int))
{
    const int s = chosenSection();
    if (s > 0)
        (this->*action)(s);
    else
        dialogs_.showMessage(QString::fromUtf8(message::window::kChooseSectionToReshape));
}

// steps() keeps the shown window for undo before the step runs. A step's message is shown before
// its fault is rethrown, so a faulting step still shows its message.
StepOutcome MainWindow::takeShapeStep(const std::function<StepOutcome(NetworkCalculation&)>& step)
{
    const StepOutcome outcome = step(steps());
    showStepMessage(outcome);
    rethrowFault(outcome);
    return outcome;
}

void MainWindow::insertSectionAfter(int s)
{
    // The dialog is built once, parented to the window, and its taker is installed only then.
    // Later calls only set it up again and open it.
    if (!insertSectionDialog_) {
        insertSectionDialog_ = new InsertSectionDialog(this);
        keyboardReturnsAfter(*insertSectionDialog_, *this);
        insertSectionDialog_->setTaker([this](const InsertionTexts& texts) -> std::optional<std::string> {
            // Starting non-empty means that, if the step throws and runGuarded catches it, the
            // taker still reports a refusal rather than success.
            std::optional<std::string> refused = std::string();
            runGuarded(dialogs_, [&] {
                const StepOutcome outcome = takeShapeStep([&](NetworkCalculation& c) { return c.insertSection(texts); });
                // A step that was taken but came back with a message counts as refused.
                // takeShapeStep has already shown that message.
                if (outcome.taken && outcome.message.empty()) {
                    // The navigator goes to the inserted section, which is the one after
                    // texts.after.
                    showReshapedNetwork(texts.after + 1);
                    refused.reset();
                } else {
                    refused = outcome.refusedInput;
                }
            });
            return refused;
        });
    }
    // The upper bound is at least 1, so a network with no sections still gives the dialog a range.
    insertSectionDialog_->setUp(s, std::max(net_.lastSection, 1));
    insertSectionDialog_->open();
}

void MainWindow::deleteSection(int s)
{
    if (!deleteSectionDialog_) {
        deleteSectionDialog_ = new DeleteSectionDialog(this);
        keyboardReturnsAfter(*deleteSectionDialog_, *this);
        deleteSectionDialog_->setTaker([this](int section, const std::vector<Rejoin>& rejoins) {
            bool taken = false;
            runGuarded(dialogs_, [&] {
                const StepOutcome outcome =
                    takeShapeStep([&](NetworkCalculation& c) { return c.deleteSection(section, rejoins); });
                taken = outcome.taken && outcome.message.empty();
                // lastSection is read after the deletion. Deleting section 7 of 7 leaves 6
                // sections, so section 6 is shown.
                if (taken)
                    showReshapedNetwork(std::min(section, net_.lastSection));
            });
            return taken;
        });
    }
    deleteSectionDialog_->setUp(net_, s);
    deleteSectionDialog_->open();
}

void MainWindow::addBranchAt(int s)
{
    if (!addBranchDialog_) {
        addBranchDialog_ = new AddBranchDialog(this);
        keyboardReturnsAfter(*addBranchDialog_, *this);
        addBranchDialog_->setTaker([this](const NewBranchTexts& texts) -> std::optional<std::string> {
            std::optional<std::string> refused = std::string();
            runGuarded(dialogs_, [&] {
                const StepOutcome outcome = takeShapeStep([&](NetworkCalculation& c) { return c.addBranch(texts); });
                if (outcome.taken && outcome.message.empty()) {
                    // The set-up fields are filled from the new branch, and the first section is
                    // shown if the walk stands at its first pass.
                    showNewBranch();
                    refused.reset();
                } else {
                    refused = outcome.refusedInput;
                }
            });
            return refused;
        });
    }
    addBranchDialog_->setUp(s);
    addBranchDialog_->open();
}

// The grid is drawn again from the tables. The branch loss is refreshed only if one was shown and
// the spinner's branch can be reviewed.
void MainWindow::redrawGridFromTables()
{
    const QScopedValueRollback showing(showingStep_, true);
    drawStoredGrid();
    const int b = ui_->branchSpinner->position();
    if (!ui_->branchLossLabel->text().isEmpty() && isReviewableBranch(net_, b)) {
        ui_->branchLossLabel->setText(currencyText(net_.branchLoss[b]));
        refreshShownBranch();
    }
    showRulesFigures();
}

void MainWindow::showReshapedNetwork(int section)
{
    const QScopedValueRollback showing(showingStep_, true);
    // The state is read before the window is cleared and passed to showStoredBranch.
    const WorkflowState state = calc_.state();
    // The navigator is reset to 1 and the loss labels are emptied before the grid and counts are
    // drawn again from the tables.
    clearCalculation();
    drawStoredGrid();
    ui_->totalSectionCountEdit->setText(QString::number(net_.totalSections));
    ui_->trunkSectionCountEdit->setText(QString::number(net_.trunkSections));
    showStoredBranch(state);
    showState();
    showNavigatorAt(section);
    // The material table's type decides whether the section number is one it holds.
    if (decltype(net_.sectionMaterial)::contains(section))
        showSectionMaterial(section, false);
    showRulesFigures();
}

void MainWindow::showNewBranch()
{
    const QScopedValueRollback showing(showingStep_, true);
    // Every field comes from the network's tables at the current branch. confirmBranch then acts
    // only when the state is FirstPass.
    const int b = net_.currentBranch;
    ui_->totalSectionCountEdit->setText(QString::number(net_.totalSections));
    ui_->pathNumberEdit->setText(QString::number(b));
    ui_->branchSectionCountEdit->setText(QString::number(net_.branchSectionCount[b]));
    ui_->branchFirstSectionEdit->setText(QString::number(net_.branchFirstSection[b]));
    ui_->junctionSectionEdit->setText(QString::number(net_.branchNextSection[b]));
    drawStoredGrid();
    confirmBranch();
}

}  // namespace norvalis
