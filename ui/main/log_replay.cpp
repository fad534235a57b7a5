// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a calculation file of steps (version 2) and showing a section edit: the logged steps
// taken again through the window's own handlers with the texts they were typed with, their
// messages not shown again.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "engine/branch_review.h"
#include "engine/typed_numbers.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/warning_dialog.h"
#include "ui/main/window_snapshot_mapping.h"
#include "ui/platform/conversions.h"
#include "ui/platform/handler_guard.h"

namespace norvalis {

namespace {

QString textOf(const LoggedStep& step, const char* key)
{
    return QString::fromStdString(step.input(key));
}

// Whole numbers the program itself wrote into the log.
int numberOf(const LoggedStep& step, const char* key)
{
    try {
        return typedInt(step.input(key));
    } catch (const ConversionError&) {
        return 0;
    }
}

void typeSetup(Ui::MainWindowForm& ui, const LoggedStep& step)
{
    // The trunk's count first, as it is typed: the total's handler looks at both.
    ui.trunkSectionCountEdit->setText(textOf(step, "trunk"));
    ui.totalSectionCountEdit->setText(textOf(step, "total"));
    ui.pathNumberEdit->setText(textOf(step, "branch"));
    ui.branchSectionCountEdit->setText(textOf(step, "count"));
    ui.branchFirstSectionEdit->setText(textOf(step, "first"));
    ui.junctionSectionEdit->setText(textOf(step, "junction"));
}

void typeWalk(Ui::MainWindowForm& ui, const LoggedStep& step)
{
    ui.sectionFlowEdit->setText(textOf(step, "flow"));
    ui.sectionLengthEdit->setText(textOf(step, "length"));
    ui.zetaSumEdit->setText(textOf(step, "ownZeta"));
    // The side as the user must have chosen it: through the tee switch, unless the walk
    // already showed that side.
    const std::string tee = step.input("tee");
    QRadioButton* side = tee == "branch" ? ui.teeSideBranchButton : tee == "passage" ? ui.teePassageButton : nullptr;
    if (side && !side->isChecked()) {
        if (!ui.teeCheckBox->isChecked())
            ui.teeCheckBox->setChecked(true);
        side->setChecked(true);
    } else if (!side && (ui.teeSideBranchButton->isChecked() || ui.teePassageButton->isChecked())) {
        if (ui.teeCheckBox->isChecked())
            ui.teeCheckBox->setChecked(false);
        uncheckRadio(ui.teeSideBranchButton);
        uncheckRadio(ui.teePassageButton);
    }
}

void typeCorrection(Ui::MainWindowForm& ui, const LoggedStep& step)
{
    {
        // The flexible duct as it was, without its handler reshaping the section.
        const QSignalBlocker quiet(ui.flexibleDuctButton);
        if (step.input("flexible") == "yes")
            ui.flexibleDuctButton->setChecked(true);
        else if (ui.flexibleDuctButton->isChecked())
            uncheckRadio(ui.flexibleDuctButton);
    }
    (step.input("shape") == "rectangular" ? ui.rectangularButton : ui.roundButton)->setChecked(true);
    const std::string quantity = step.input("quantity");
    QRadioButton* chosen = quantity == "diameter"   ? ui.correctDiameterButton
                           : quantity == "velocity" ? ui.correctVelocityButton
                                                    : ui.correctResistanceButton;
    chosen->setChecked(true);
    ui.diameterCombo->setCurrentText(textOf(step, "diameter"));
    ui.widthCombo->setCurrentText(textOf(step, "width"));
    ui.heightCombo->setCurrentText(textOf(step, "height"));
    ui.velocityEdit->setText(textOf(step, "velocity"));
    ui.additionalResistanceEdit->setText(textOf(step, "extraLoss"));
}

}  // namespace

void MainWindow::openLog(const std::optional<Calculation>& start, const std::vector<LoggedStep>& steps,
                         RulesVersion rules)
{
    calc_ = NetworkCalculation(rules);
    logStart_ = start;
    replayLog(steps);
    // Undo starts from the calculation opened.
    forgetShownWindows();
}

void MainWindow::showTypedControls(const WindowSnapshot& typed)
{
    const WindowSnapshot replayed = takeWindowSnapshot(*this);
    WindowSnapshot shown = typed;
    shown.state = replayed.state;
    shown.currentPath = replayed.currentPath;
    shown.gridRowCount = replayed.gridRowCount;
    shown.gridFixedRows = replayed.gridFixedRows;
    shown.gridCells = replayed.gridCells;
    shown.gridFromResultsFile = replayed.gridFromResultsFile;
    for (const char* figure : {"networkLossLabel", "branchLossLabel", "imbalanceLabel", "diaphragmLabel"}) {
        const QString name = QLatin1String(figure);
        if (replayed.texts.contains(name))
            shown.texts[name] = replayed.texts.at(name);
    }
    applyWindowSnapshot(*this, shown);
    // The strip's figures of the branch the file showed, worked out again from the tables.
    const auto shownLoss = typed.texts.find(QStringLiteral("branchLossLabel"));
    const int b = ui_->branchSpinner->position();
    if (shownLoss != typed.texts.end() && !shownLoss->second.isEmpty() && isReviewableBranch(net_, b)) {
        ui_->branchLossLabel->setText(currencyText(net_.BranchLoss[b]));
        refreshShownBranch();
    }
}

void MainWindow::showLogStart()
{
    if (logStart_) {
        const Calculation start = *logStart_;
        restoreCalculation(start);
        return;
    }
    // The log's start keeps the rules the log is taken under.
    calc_ = NetworkCalculation(calc_.rulesForNewCalculations());
    const QScopedValueRollback showing(showingStep_, true);
    clearCalculation();
    ui_->resultsGrid->setRowCount(startGridRows_);
    ui_->networkLossLabel->setText(startTotalText_);
    if (warningDialog_)
        warningDialog_->hide();
    showState();
}

void MainWindow::replayLog(const std::vector<LoggedStep>& log)
{
    const QScopedValueRollback replaying(replaying_, true);
    showLogStart();
    // Steps taken again keep nothing for undo: that is the calculation's own, kept apart.
    calc_.setKeepsUndo(false);
    for (const LoggedStep& step : log)
        replayStep(step);
    calc_.setKeepsUndo(true);
}

void MainWindow::replayStep(const LoggedStep& step)
{
    // A step of a file saved by an earlier program is taken again as that program took it.
    calc_.setRules(calc_.rulesLoggedUnder(step));
    replayStepThroughWindow(step);
    calc_.setRules(StepRules::Today);
}

void MainWindow::replayStepThroughWindow(const LoggedStep& step)
{
    // The step's error was shown when it was first taken; what it stored before it stays.
    try {
        const std::string& name = step.name;
        Ui::MainWindowForm& ui = *ui_;
        if (name == step_name::WalkSection || name == step_name::CorrectSection)
            (step.input("kind") == "exhaust" ? ui.exhaustButton : ui.supplyButton)->setChecked(true);

        if (name == step_name::ChooseTrunk) {
            enterTrunkChoice();
        } else if (name == step_name::ChooseBranch) {
            ui.totalSectionCountEdit->setText(textOf(step, "total"));
            chooseBranchCalculation();
        } else if (name == step_name::ConfirmSetup) {
            typeSetup(ui, step);
            confirmSetup();
        } else if (name == step_name::WalkSection) {
            typeWalk(ui, step);
            nextSection();
        } else if (name == step_name::ConfirmVelocityBand) {
            ui.minVelocityEdit->setText(textOf(step, "min"));
            ui.maxVelocityEdit->setText(textOf(step, "max"));
            sizeDiameters();
        } else if (name == step_name::CorrectSection) {
            typeCorrection(ui, step);
            correctSection();
        } else {
            replayOtherStep(step);
        }
    } catch (const std::exception&) {
    }
}

void MainWindow::replayOtherStep(const LoggedStep& step)
{
    const std::string& name = step.name;
    Ui::MainWindowForm& ui = *ui_;
    if (name == step_name::TypeSectionNumber) {
        {
            const QSignalBlocker quiet(ui.sectionNumberEdit);
            ui.sectionNumberEdit->setText(textOf(step, "section"));
        }
        sectionNumberTyped();
    } else if (name == step_name::SpinToSection) {
        ui.sectionNumberSpinner->setPosition(numberOf(step, "section"));
        stepSectionNumber();
    } else if (name == step_name::ChooseMaterial) {
        QRadioButton* const byCode[] = {nullptr,          ui.sheetSteelButton, ui.vinylPlasticButton,
                                        ui.asbestosCementButton, ui.plywoodButton, ui.slagAlabasterButton,
                                        ui.slagConcreteButton, ui.brickButton, ui.plasterButton};
        const int code = numberOf(step, "code");
        if (code >= 1 && code <= 8 && !byCode[code]->isChecked())
            byCode[code]->setChecked(true);
        else
            chooseMaterial(code);
    } else if (name == step_name::restartTrunk) {
        restartTrunk();
    } else if (name == step_name::StartNewCalculation) {
        startAfresh();
    } else if (name == step_name::EditSection) {
        replaySectionEdit(step);
    } else if (name == step_name::InsertSection || name == step_name::DeleteSection || name == step_name::AddBranch) {
        replayShapeStep(step);
    } else if (name == step_name::FillGridFromResultsFile) {
        replayResultsFile(step);
    }
}

}  // namespace norvalis
