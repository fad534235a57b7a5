// Network set-up: the counts of the network, the calculation kind and the confirmation of each
// path, and the restart that the warning dialog's Yes asks for.
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "engine/setup_rules.h"
#include "engine/tables_init.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/keyboard.h"
#include "ui/main/warning_dialog.h"

namespace norvalis {

namespace {

const QString kCloseCalculationQuestion = QStringLiteral("Начать новый расчёт? Текущий расчёт будет закрыт.");

}  // namespace

void TF1::Edit2Change()
{
    ui_->kindMenu->menuAction()->setEnabled(!ui_->Edit1->text().isEmpty() && !ui_->Edit2->text().isEmpty());
}

void TF1::showStepMessage(const StepOutcome& outcome)
{
    // A replayed step's message was shown when the step was first taken.
    if (!outcome.message.empty() && !replaying_)
        dialogs_.showMessage(QString::fromStdString(outcome.message));
}

void TF1::rethrowFault(const StepOutcome& outcome)
{
    if (outcome.fault)
        std::rethrow_exception(outcome.fault);
}

NetworkCalculation& TF1::steps()
{
    // A step of the user's own: the steps undone are no longer the ones to redo.
    if (!replaying_)
        undone_.clear();
    calc_.setDecimalSeparator(localeDecimalSeparator().unicode());
    return calc_;
}

void TF1::N2Click()
{
    if (!may(WorkflowStep::ChooseTrunk))
        return;
    // Once a branch is begun the trunk is that network's: a trunk again is a new network, so
    // that its tees never meet the old network's junctions.
    if (calc_.trunkChoiceStartsAfresh()) {
        if (!mayCloseCalculation())
            return;
        startAfresh();
    }
    enterTrunkChoice();
    // Chosen from the menu, the trunk's counts are confirmed next: Enter presses OK.
    ui_->BitBtn1->setFocus(Qt::OtherFocusReason);
}

void TF1::enterTrunkChoice()
{
    if (!steps().chooseTrunk().taken)
        return;
    const QScopedValueRollback showing(showingStep_, true);
    ui_->Edit6->setText(QStringLiteral("M"));
    showState(calc_.state());
}

void TF1::N4Click()
{
    const StepOutcome outcome = steps().chooseBranch(ui_->Edit2->text().toStdString());
    showStepMessage(outcome);
    if (!outcome.taken || !outcome.message.empty())
        return;
    const QScopedValueRollback showing(showingStep_, true);
    showState(calc_.state());
    takeTyping(ui_->Edit3);
    ui_->Edit6->setText(QString::number(net_.CurrentBranch));
    const int b = net_.CurrentBranch;
    if (const std::optional<int> headingRow = branchHeadingRow(net_, b))
        ui_->StringGrid1->setCell(ResultsColumn::Velocity, *headingRow, QStringLiteral("Ветка №") + QString::number(b));
}

void TF1::BitBtn1Click()
{
    const CalculationMode mode = calc_.mode();
    const StepOutcome outcome = steps().confirmSetup({ui_->Edit2->text().toStdString(), ui_->Edit1->text().toStdString(),
                                                    ui_->Edit6->text().toStdString(), ui_->Edit3->text().toStdString(),
                                                    ui_->Edit4->text().toStdString(), ui_->Edit5->text().toStdString()});
    if (!outcome.taken)
        return;
    const QScopedValueRollback showing(showingStep_, true);
    if (outcome.gridRowCount)
        ui_->StringGrid1->setRowCount(*outcome.gridRowCount);
    rethrowFault(outcome);
    showStepMessage(outcome);
    if (mode == CalculationMode::Trunk)
        confirmTrunk();
    else if (mode == CalculationMode::Branch)
        confirmBranch();
}

void TF1::confirmTrunk()
{
    if (calc_.state() == WorkflowState::SetupRefused) {
        showState(WorkflowState::SetupRefused);
        return;
    }
    showState(WorkflowState::FirstPass);
    takeTyping(ui_->Edit18);
}

void TF1::confirmBranch()
{
    if (calc_.state() != WorkflowState::FirstPass)
        return;
    showState(WorkflowState::FirstPass);
    ui_->Edit7->setText(currencyText(net_.Sections[net_.JunctionSection].Velocity));
    showBranchFirstSection(net_.CurrentSection);
    takeTyping(ui_->Edit18);
}

void TF1::showBranchFirstSection(int f)
{
    ui_->UpDown4->setPosition(f);
    ui_->Edit20->setText(QString::number(f));
    const TSectionRec& first = net_.Sections[f];
    ui_->Edit18->setText(currencyText(first.Flow));
    ui_->Edit19->setText(currencyText(first.Len));
    ui_->ComboBox1->setCurrentText(currencyText(first.Diameter));
    ui_->Edit15->setText(currencyText(first.Velocity));
    ui_->Edit17->setText(currencyText(first.ExtraLoss));
    if (!ui_->ComboBox2->isHidden()) {
        ui_->ComboBox2->setCurrentText(QString::number(net_.SectionWidth[f]));
        ui_->ComboBox3->setCurrentText(QString::number(net_.SectionHeight[f]));
    }
}

void TF1::clearCalculation()
{
    ui_->UpDown4->setPosition(1);
    {
        const QSignalBlocker quiet(ui_->Edit20);
        ui_->Edit20->setText(QStringLiteral("1"));
    }
    ui_->StringGrid1->clearCells(col(ResultsColumn::Section), col(ResultsColumn::Material), kResultsHeadingRows);
    ui_->Label19->clear();
    ui_->Label21->clear();
    ui_->Label23->clear();
    ui_->Label31->clear();
    ui_->UpDown2->setPosition(0);
    ui_->Edit12->setText(QStringLiteral("0"));
    for (QLineEdit* branchField : {ui_->Edit3, ui_->Edit4, ui_->Edit5})
        branchField->clear();
    uncheckRadio(ui_->RadioButton8);
    uncheckRadio(ui_->RadioButton9);
    ui_->Panel6->switchOff();
    if (decltype(net_.SectionMaterial)::contains(net_.CurrentSection))
        showSectionMaterial(net_.CurrentSection, false);
}

void TF1::RestartTrunk()
{
    steps().restartTrunk(ui_->StringGrid1->rowCount());
    const QScopedValueRollback showing(showingStep_, true);
    clearCalculation();
    ui_->Edit6->setText(QStringLiteral("M"));
    showState(calc_.state());
    activateWindow();
    takeTyping(ui_->Edit1);
}

bool TF1::mayCloseCalculation()
{
    if (mayCloseWork_ && !mayCloseWork_())
        return false;
    return dialogs_.askQuestion(kCloseCalculationQuestion, false) == Dialogs::Answer::Yes;
}

void TF1::newCalculation()
{
    // Before anything is set up there is nothing to close.
    if (calc_.state() != WorkflowState::Start && !mayCloseCalculation())
        return;
    startAfresh();
    takeTyping(ui_->Edit1);
}

void TF1::startAfresh()
{
    steps().startNewCalculation();
    const QScopedValueRollback showing(showingStep_, true);
    clearCalculation();
    properties_ = DocumentProperties{};
    // Its question belongs to the network just closed.
    if (Fo1_)
        Fo1_->hide();
    showState(WorkflowState::Start);
}

}  // namespace norvalis
