// Network set-up: the counts of the network, the calculation kind and the confirmation of each
// path, and the restart that the warning dialog's Yes asks for.
#include "engine/tables_init.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

namespace {

const QString kTooManySections = QStringLiteral("Слишком много участков!   Я вам столько не посчитаю!");
const QString kTrunkRefused = QStringLiteral("ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР");
const QString kBranchRefused = QStringLiteral("ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР");

// Whether section j starts a path that is already set up: the section before it then belongs
// to another path, so a branch joining there would be measured against the wrong loss.
bool startsAPath(const Network& net, int j, int branchBeingSetUp)
{
    if (j == net.BranchFirstSection[0])
        return true;
    for (int p = 1; p <= kMaxPathNumber; ++p)
        if (p != branchBeingSetUp && net.BranchNextSection[p] != 0 && net.BranchFirstSection[p] == j)
            return true;
    return false;
}

}  // namespace

void TF1::Edit2Change()
{
    ui_->kindMenu->menuAction()->setEnabled(!ui_->Edit1->text().isEmpty() && !ui_->Edit2->text().isEmpty());
}

void TF1::N2Click()
{
    if (!may(WorkflowStep::ChooseTrunk) || net_.CurrentBranch > 0)
        return;
    enterTrunkChoice();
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
    // Paths are numbered up to 40: a 41st branch has no room in the tables.
    if (net_.CurrentBranch >= kMaxPathNumber) {
        dialogs_.showMessage(kBranchRefused);
        return;
    }
    net_.CalcMode = kBranchMode;
    net_.CurrentBranch += 1;
    enterState(WorkflowState::BranchChosen);
    takeTyping(ui_->Edit3);
    ui_->Edit6->setText(QString::number(net_.CurrentBranch));
    const int b = net_.CurrentBranch;
    const int headingRow = net_.LastSection - net_.BranchSectionCount[b] + 1 + b;
    if (headingRow >= 0)
        ui_->StringGrid1->setCell(ResultsColumn::Velocity, headingRow,
                                  QStringLiteral("Ветка №") + QString::number(b));
}

void TF1::BitBtn1Click()
{
    if (!may(WorkflowStep::ConfirmSetup))
        return;
    net_.Roughness = 0.0001;
    net_.TotalSections = textToInt(ui_->Edit2->text());
    // The grid shows at most 40 sections and their branch headings.
    if (net_.TotalSections >= 1 && net_.TotalSections <= kMaxSections)
        ui_->StringGrid1->setRowCount(net_.TotalSections + net_.CurrentBranch + 2);

    if (net_.CalcMode == kTrunkMode)
        confirmTrunk();
    else if (net_.CalcMode == kBranchMode)
        confirmBranch();
}

void TF1::confirmTrunk()
{
    net_.BranchFirstSection[net_.CurrentBranch] = 1;
    net_.TrunkSections = textToInt(ui_->Edit1->text());
    net_.LastSection = net_.TrunkSections;
    // Refused counts stay stored but are never walked: the state leaves only the trunk choice.
    if (net_.TrunkSections > kMaxSections || net_.TotalSections > kMaxSections) {
        dialogs_.showMessage(kTooManySections);
        enterState(WorkflowState::SetupRefused);
    } else if (net_.TrunkSections > net_.TotalSections || net_.TrunkSections < 1) {
        dialogs_.showMessage(kTrunkRefused);
        enterState(WorkflowState::SetupRefused);
    } else {
        enterState(WorkflowState::FirstPass);
        takeTyping(ui_->Edit18);
    }
}

void TF1::confirmBranch()
{
    const int b = textToInt(ui_->Edit6->text());
    if (b < 1 || b > kMaxPathNumber) {
        dialogs_.showMessage(kBranchRefused);
        return;
    }
    net_.CurrentBranch = b;
    net_.BranchSectionCount[b] = textToInt(ui_->Edit3->text());
    net_.BranchFirstSection[b] = textToInt(ui_->Edit4->text());
    net_.JunctionSection = textToInt(ui_->Edit5->text());

    const int n = net_.BranchSectionCount[b];
    const int f = net_.BranchFirstSection[b];
    const int j = net_.JunctionSection;
    const int total = net_.TotalSections;
    const bool refused = n > total || f < net_.TrunkSections || f > total || n > total - net_.TrunkSections
                         // Numbering the engine relies on, and the tables' size.
                         || n < 1 || f != net_.LastSection + 1 || f + n - 1 > total || f + n - 1 > kMaxSections
                         // The junction must be a section already calculated, not a path's first one.
                         || j < 2 || j > net_.LastSection || startsAPath(net_, j, b);
    if (refused) {
        dialogs_.showMessage(kBranchRefused);
        return;
    }

    net_.LastSection += n;
    net_.BranchNextSection[b] = j;
    enterState(WorkflowState::FirstPass);
    ui_->Edit7->setText(currencyText(net_.Sections[j].Velocity));
    showBranchFirstSection(f);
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

void TF1::RestartTrunk()
{
    ResetNetworkTables(net_, ui_->StringGrid1->rowCount());
    ui_->StringGrid1->clearCells(col(ResultsColumn::Section), col(ResultsColumn::Material), kResultsHeadingRows);
    enterTrunkChoice();
    activateWindow();
    takeTyping(ui_->Edit1);
    ui_->Label19->clear();
    ui_->Label21->clear();
    ui_->Label23->clear();
    ui_->Label31->clear();
    ui_->UpDown2->setPosition(0);
    ui_->Edit12->setText(QStringLiteral("0"));
    uncheckRadio(ui_->RadioButton8);
    uncheckRadio(ui_->RadioButton9);
    ui_->Panel6->switchOff();
}

}  // namespace norvalis
