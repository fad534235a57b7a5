// Network set-up: the counts of the network, the calculation kind and the confirmation of each
// path, and the restart that the warning dialog's Yes asks for.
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

// The network's section count as its field holds it now (the user may have raised it for more
// branches), or the stored one while the field holds no whole number.
int typedTotalSections(const QString& text, int stored)
{
    bool ok = false;
    const int typed = text.trimmed().toInt(&ok);
    return ok ? typed : stored;
}

// The refusal's message box; false when the set-up was accepted.
bool refused(Dialogs& dialogs, SetupRefusal refusal)
{
    if (refusal == SetupRefusal::None)
        return false;
    dialogs.showMessage(QString::fromStdString(setupRefusalMessage(refusal)));
    return true;
}

}  // namespace

void TF1::Edit2Change()
{
    ui_->kindMenu->menuAction()->setEnabled(!ui_->Edit1->text().isEmpty() && !ui_->Edit2->text().isEmpty());
}

void TF1::N2Click()
{
    if (!may(WorkflowStep::ChooseTrunk))
        return;
    // Once a branch is begun the trunk is that network's: a trunk again is a new network, so
    // that its tees never meet the old network's junctions.
    if (net_.CurrentBranch > 0) {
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
    ui_->Edit6->setText(QStringLiteral("M"));
    net_.CalcMode = kTrunkMode;
    enterState(WorkflowState::TrunkChosen);
}

void TF1::N4Click()
{
    if (!may(WorkflowStep::ChooseBranch))
        return;
    if (everySectionCalculated(net_, typedTotalSections(ui_->Edit2->text(), net_.TotalSections))) {
        dialogs_.showMessage(QString::fromUtf8(kEverySectionCalculated));
        return;
    }
    if (refused(dialogs_, checkBranchStart(net_)))
        return;
    net_.CalcMode = kBranchMode;
    net_.CurrentBranch += 1;
    enterState(WorkflowState::BranchChosen);
    takeTyping(ui_->Edit3);
    ui_->Edit6->setText(QString::number(net_.CurrentBranch));
    const int b = net_.CurrentBranch;
    if (const std::optional<int> headingRow = branchHeadingRow(net_, b))
        ui_->StringGrid1->setCell(ResultsColumn::Velocity, *headingRow, QStringLiteral("Ветка №") + QString::number(b));
}

void TF1::BitBtn1Click()
{
    if (!may(WorkflowStep::ConfirmSetup))
        return;
    storeTotalSections(net_, textToInt(ui_->Edit2->text()));
    if (const std::optional<int> rows = setupGridRowCount(net_))
        ui_->StringGrid1->setRowCount(*rows);

    if (net_.CalcMode == kTrunkMode)
        confirmTrunk();
    else if (net_.CalcMode == kBranchMode)
        confirmBranch();
}

void TF1::confirmTrunk()
{
    const TrunkSetup setup{textToInt(ui_->Edit1->text()), net_.TotalSections};
    // Refused counts stay stored but are never walked: the state leaves only the trunk choice.
    storeTrunkSetup(net_, setup);
    if (refused(dialogs_, checkTrunkSetup(setup))) {
        enterState(WorkflowState::SetupRefused);
        return;
    }
    enterState(WorkflowState::FirstPass);
    takeTyping(ui_->Edit18);
}

void TF1::confirmBranch()
{
    BranchSetup setup{};
    setup.totalSections = net_.TotalSections;
    setup.branch = textToInt(ui_->Edit6->text());
    if (refused(dialogs_, checkBranchNumber(setup.branch)))
        return;
    setup.sectionCount = textToInt(ui_->Edit3->text());
    setup.firstSection = textToInt(ui_->Edit4->text());
    setup.junctionSection = textToInt(ui_->Edit5->text());
    storeBranchInput(net_, setup);
    if (refused(dialogs_, checkBranchSetup(net_, setup)))
        return;

    applyBranchSetup(net_, setup);
    enterState(WorkflowState::FirstPass);
    ui_->Edit7->setText(currencyText(net_.Sections[setup.junctionSection].Velocity));
    showBranchFirstSection(setup.firstSection);
    takeTyping(ui_->Edit18);
}

void TF1::showBranchFirstSection(int f)
{
    ui_->UpDown4->setPosition(f);
    net_.CurrentSection = f;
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
    ResetNetworkTables(net_, ui_->StringGrid1->rowCount());
    // The new trunk's walk starts at section 1, as at start-up, not where the old network stood.
    net_.CurrentSection = 1;
    ui_->UpDown4->setPosition(1);
    {
        const QSignalBlocker quiet(ui_->Edit20);
        ui_->Edit20->setText(QStringLiteral("1"));
    }
    ui_->StringGrid1->clearCells(col(ResultsColumn::Section), col(ResultsColumn::Material), kResultsHeadingRows);
    gridFromResultsFile_ = false;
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
    clearCalculation();
    enterTrunkChoice();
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
    if (state_ != WorkflowState::Start && !mayCloseCalculation())
        return;
    startAfresh();
    takeTyping(ui_->Edit1);
}

void TF1::startAfresh()
{
    clearCalculation();
    // Nothing of the closed network stays behind, not even what the restart keeps.
    Network fresh;
    InitNetworkTables(fresh);
    net_ = fresh;
    properties_ = DocumentProperties{};
    // Its question belongs to the network just closed.
    if (Fo1_)
        Fo1_->hide();
    enterState(WorkflowState::Start);
}

}  // namespace norvalis
