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
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/warning_dialog.h"
#include "ui/main/window_snapshot_mapping.h"
#include "ui/platform/conversions.h"
#include "ui/platform/handler_guard.h"

namespace norvalis {

namespace {

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

// Only fills the set-up edits; setText emits textChanged, so any handlers tied to it run in this
// order, and the caller calls confirmSetup afterwards.
void typeSetup(Ui::MainWindowForm& ui, const SetupTexts& texts)
{
    // The trunk's count first, as it is typed: the total's handler looks at both.
    ui.trunkSectionCountEdit->setText(qt(texts.trunkSections));
    ui.totalSectionCountEdit->setText(qt(texts.totalSections));
    ui.pathNumberEdit->setText(qt(texts.branch));
    ui.branchSectionCountEdit->setText(qt(texts.sectionCount));
    ui.branchFirstSectionEdit->setText(qt(texts.firstSection));
    ui.junctionSectionEdit->setText(qt(texts.junctionSection));
}

void chooseKind(Ui::MainWindowForm& ui, NetworkKind kind)
{
    (kind == NetworkKind::Exhaust ? ui.exhaustButton : ui.supplyButton)->setChecked(true);
}

// Fills the walk's edits and sets the tee side; the caller then chooses the fittings and calls
// nextSection.
void typeWalk(Ui::MainWindowForm& ui, const WalkSection& step)
{
    chooseKind(ui, step.kind);
    const WalkTexts& texts = step.texts;
    ui.sectionFlowEdit->setText(qt(texts.flow));
    ui.sectionLengthEdit->setText(qt(texts.length));
    ui.zetaSumEdit->setText(qt(texts.ownZeta));
    // The side as the user must have chosen it: through the tee switch, unless the walk
    // already showed that side.
    QRadioButton* side = texts.tee == TeeSide::Branch    ? ui.teeSideBranchButton
                         : texts.tee == TeeSide::Passage ? ui.teePassageButton
                                                         : nullptr;
    // Only a change is made: a side needed but not shown ticks the tee box first if it is clear,
    // then the side; no side needed while one is checked clears the box and both sides; a side
    // already shown is left alone.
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

void typeBand(Ui::MainWindowForm& ui, const ConfirmVelocityBand& step)
{
    ui.minVelocityEdit->setText(qt(step.minimum));
    ui.maxVelocityEdit->setText(qt(step.maximum));
}

// Sets the correction controls in order: flexible duct, shape, corrected quantity, then sizes,
// velocity and extra loss; correctSection then reads them.
void typeCorrection(Ui::MainWindowForm& ui, const CorrectSection& step)
{
    chooseKind(ui, step.kind);
    const CorrectionTexts& texts = step.texts;
    {
        // The flexible duct as it was, without its handler reshaping the section.
        const QSignalBlocker quiet(ui.flexibleDuctButton);
        if (texts.flexible)
            ui.flexibleDuctButton->setChecked(true);
        else if (ui.flexibleDuctButton->isChecked())
            uncheckRadio(ui.flexibleDuctButton);
    }
    (texts.rectangular ? ui.rectangularButton : ui.roundButton)->setChecked(true);
    using Quantity = CorrectionTexts::Quantity;
    // Any quantity other than Diameter or Velocity selects the resistance button.
    QRadioButton* chosen = texts.quantity == Quantity::Diameter   ? ui.correctDiameterButton
                           : texts.quantity == Quantity::Velocity ? ui.correctVelocityButton
                                                                  : ui.correctResistanceButton;
    chosen->setChecked(true);
    ui.diameterCombo->setCurrentText(qt(texts.diameter));
    ui.widthCombo->setCurrentText(qt(texts.width));
    ui.heightCombo->setCurrentText(qt(texts.height));
    ui.velocityEdit->setText(qt(texts.velocity));
    ui.additionalResistanceEdit->setText(qt(texts.extraLoss));
}

// The edit's signals are blocked while the text is set, so its handlers do not run here; the
// caller then calls sectionNumberTyped once.
void typeSectionNumber(Ui::MainWindowForm& ui, const TypeSectionNumber& step)
{
    const QSignalBlocker quiet(ui.sectionNumberEdit);
    ui.sectionNumberEdit->setText(qt(step.text));
}

}  // namespace

// logStart_ is set before the replay because showLogStart, run first by replayLog, restores it
// when present; the grid is refreshed once all steps have run.
void MainWindow::openLog(const std::optional<Calculation>& start, const std::vector<LoggedStep>& steps,
                         RulesVersion rules)
{
    calc_ = NetworkCalculation(rules);
    logStart_ = start;
    replayLog(steps);
    refreshGrid();
    // Undo starts from the calculation opened.
    forgetShownWindows();
}

// Applies the typed snapshot, but with state, path, grid and the figure labels taken from the
// window as the replay left it, so the controls show what the file held while the results stay
// those the steps produced.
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
    // Each of these four labels keeps its replayed text wherever the replayed snapshot has one.
    for (const char* figure : {"networkLossLabel", "branchLossLabel", "imbalanceLabel", "diaphragmLabel"}) {
        const QString name = QLatin1String(figure);
        if (replayed.texts.contains(name))
            shown.texts[name] = replayed.texts.at(name);
    }
    applyWindowSnapshot(*this, shown);
    // The strip's figures of the branch the file showed, worked out again from the tables.
    const auto shownLoss = typed.texts.find(QStringLiteral("branchLossLabel"));
    const int b = ui_->branchSpinner->position();
    // Only when the file showed a non-empty branch loss and the spinner's branch is reviewable is
    // that branch's loss written from net_.branchLoss and its figures refreshed.
    if (shownLoss != typed.texts.end() && !shownLoss->second.isEmpty() && isReviewableBranch(net_, b)) {
        ui_->branchLossLabel->setText(currencyText(net_.branchLoss[b]));
        refreshShownBranch();
    }
}

void MainWindow::showLogStart()
{
    if (logStart_) {
        // A copy is passed because restoreCalculation assigns logStart_, which the argument would
        // otherwise refer into.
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
    // replaying_ stays true for the whole replay and is reset on return by the rollback.
    const QScopedValueRollback replaying(replaying_, true);
    showLogStart();
    // Steps taken again keep nothing for undo: that is the calculation's own, kept apart.
    calc_.setKeepsUndo(false);
    for (const LoggedStep& step : log)
        replayStep(step);
    calc_.setKeepsUndo(true);
}

// Each step runs under the rules it was logged under; Today is put back afterwards, which is
// reached even when the step threw a std::exception, as those are caught inside.
void MainWindow::replayStep(const LoggedStep& step)
{
    // A step of a file saved by an earlier program is taken again as that program took it.
    calc_.setRules(calc_.rulesLoggedUnder(step));
    replayStepThroughWindow(step);
    calc_.setRules(StepRules::Today);
}

void MainWindow::replayStepThroughWindow(const LoggedStep& step)
{
    Ui::MainWindowForm& ui = *ui_;
    // The step's error was shown when it was first taken; what it stored before it stays.
    try {
        // Each alternative types the step's logged texts into the controls, then calls the handler
        // the user's action would have called; shape steps also carry the decimal separator logged
        // with them.
        std::visit(StepCases{
                       [&](const ChooseTrunk&) { enterTrunkChoice(); },
                       [&](const ChooseBranch& s) {
                           // The total is typed first, so the field holds the logged text when
                           // chooseBranchCalculation runs.
                           ui.totalSectionCountEdit->setText(qt(s.total));
                           chooseBranchCalculation();
                       },
                       [&](const ConfirmSetup& s) { typeSetup(ui, s.texts); confirmSetup(); },
                       [&](const WalkSection& s) {
                           typeWalk(ui, s);
                           chooseWalkFittings(s.fittings);
                           nextSection();
                       },
                       [&](const ConfirmVelocityBand& s) { typeBand(ui, s); sizeDiameters(); },
                       [&](const CorrectSection& s) { typeCorrection(ui, s); correctSection(); },
                       [&](const TypeSectionNumber& s) { typeSectionNumber(ui, s); sectionNumberTyped(); },
                       [&](const SpinToSection& s) {
                           // The spinner is moved to the logged position, then stepSectionNumber
                           // runs.
                           ui.sectionNumberSpinner->setPosition(s.position);
                           stepSectionNumber();
                       },
                       [&](const ChooseMaterial& s) { replayMaterialChoice(s.code); },
                       [&](const RestartTrunk&) { restartTrunk(); },
                       [&](const StartNewCalculation&) { startAfresh(); },
                       [&](const EditSection&) { replaySectionEdit(step); },
                       [&](const FillGridFromResultsFile&) { replayResultsFile(step); },
                       [&](const InsertSection& s) { replayShapeStep(s, step.decimalSeparator); },
                       [&](const DeleteSection& s) { replayShapeStep(s, step.decimalSeparator); },
                       [&](const AddBranch& s) { replayShapeStep(s, step.decimalSeparator); },
                       [&](const SetProperties& s) { setDocumentProperties(documentPropertiesOf(s.properties)); },
                   },
                   stepOf(step));
    } catch (const std::exception&) {
    }
}

void MainWindow::replayMaterialChoice(int code)
{
    Ui::MainWindowForm& ui = *ui_;
    QRadioButton* const byCode[] = {nullptr,          ui.sheetSteelButton, ui.vinylPlasticButton,
                                    ui.asbestosCementButton, ui.plywoodButton, ui.slagAlabasterButton,
                                    ui.slagConcreteButton, ui.brickButton, ui.plasterButton};
    // Codes 1 to 8 index the material buttons, slot 0 unused. An unchecked button is checked; an
    // already checked one, or a code outside 1..8, goes straight to chooseMaterial. Example: code
    // 3 with vinyl plastic clear checks it; code 3 with it checked calls chooseMaterial(3).
    if (code >= 1 && code <= 8 && !byCode[code]->isChecked())
        byCode[code]->setChecked(true);
    else
        chooseMaterial(code);
}

}  // namespace norvalis
