// "СЛЕДУЮЩИЙ": one section of the current path per click. The first pass takes flows and
// lengths, the second the own coefficients and tees and closes the path at its last section.
#include <optional>

#include <QScopedValueRollback>

#include "engine/losses.h"
#include "engine/tee.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

namespace {

// The user's own coefficients of section c; sections past the table's end have none.
Currency ownZetaOf(const Network& net, int c)
{
    return net.SectionOwnZeta.contains(c) ? net.SectionOwnZeta[c] : Currency{};
}

}  // namespace

// The walk steps on from the section it has just taken, whatever number was typed into the
// navigator meanwhile; the spinner and the section field follow the calculation's section.
void TF1::moveToNextSection()
{
    showNavigatorAt(net_.CurrentSection);
}

void TF1::showNavigatorAt(int s)
{
    ui_->UpDown4->setPosition(s);
    ui_->Edit20->setText(QString::number(s));
}

// 'o' checks "Отвод", 'p' checks "Проход", anything else leaves neither checked.
void TF1::teeButtonsFromTable(char side)
{
    if (side == 'o') {
        ui_->RadioButton8->setChecked(true);
    } else if (side == 'p') {
        ui_->RadioButton9->setChecked(true);
    } else {
        uncheckRadio(ui_->RadioButton8);
        uncheckRadio(ui_->RadioButton9);
    }
}

// A section without a tee side shows its stored flow and length and the tee panel closes.
void TF1::closingRefresh()
{
    const int c = net_.CurrentSection;
    const char side = net_.SectionTeeKind.contains(c) ? net_.SectionTeeKind[c] : '\0';
    if (side == 'o' || side == 'p')
        return;
    if (net_.Sections.contains(c)) {
        ui_->Edit18->setText(currencyText(net_.Sections[c].Flow));
        ui_->Edit19->setText(currencyText(net_.Sections[c].Len));
    }
    uncheckRadio(ui_->RadioButton8);
    uncheckRadio(ui_->RadioButton9);
    ui_->Panel6->switchOff();
    ui_->CheckBox1->setChecked(false);
}

void TF1::showFirstPassStep(const StepOutcome& outcome)
{
    if (outcome.section) {
        const int s = *outcome.section;
        const int row = gridRow(s);
        ResultsGrid& grid = *ui_->StringGrid1;
        grid.setCell(ResultsColumn::Section, row, QString::number(s));
        grid.setCell(ResultsColumn::Flow, row, ui_->Edit18->text());
        grid.setCell(ResultsColumn::Length, row, ui_->Edit19->text());
    }
    rethrowFault(outcome);

    ui_->Edit18->clear();
    ui_->Edit19->clear();

    if (calc_.state() == WorkflowState::VelocityBand) {
        showState(WorkflowState::VelocityBand);
    } else {
        moveToNextSection();
        teeButtonsFromTable(net_.SectionTeeKind[net_.CurrentSection]);
    }
    closingRefresh();
    // The next flow, or the band's MIN once the flows are all in.
    takeTyping(calc_.state() == WorkflowState::FirstPass ? static_cast<QWidget*>(ui_->Edit18) : ui_->Edit8);
}

void TF1::showClosedPath()
{
    const int first = net_.BranchFirstSection[net_.CurrentBranch];
    ResultsGrid& grid = *ui_->StringGrid1;
    for (int q = first; q <= net_.LastSection; ++q) {
        const TSectionRec& rec = net_.Sections[q];
        const int row = gridRow(q);
        grid.setCell(ResultsColumn::SectionLoss, row, currencyText(rec.SectionLoss));
        grid.setCell(ResultsColumn::PathLoss, row, currencyText(rec.PathLoss));
        grid.setCell(ResultsColumn::ExtraLoss, row, currencyText(rec.ExtraLoss));
        grid.setCell(ResultsColumn::CrossSection, row, crossSectionText(net_.SectionWidth[q], net_.SectionHeight[q]));
    }
    // The network total is the trunk's, also when a branch was closed.
    ui_->Label19->setText(currencyText(net_.Sections[net_.TrunkSections].PathLoss));

    showState(WorkflowState::PathClosed);
    showNavigatorAt(first);
}

void TF1::showSecondPassSection(int c)
{
    const TSectionRec& rec = net_.Sections[c];
    const Currency own = ownZetaOf(net_, c);
    ui_->Edit9->setText(currencyText(rec.ZetaSum - own));
    ui_->ComboBox1->setCurrentText(currencyText(rec.Diameter));
    ui_->Edit15->setText(currencyText(rec.Velocity));
    ui_->Edit17->setText(currencyText(rec.ExtraLoss));
    ui_->Edit11->setText(currencyText(own));

    if (c == net_.TrunkSections) {
        uncheckRadio(ui_->RadioButton8);
        uncheckRadio(ui_->RadioButton9);
        ui_->Panel6->setEnabled(false);
    } else {
        teeButtonsFromTable(net_.SectionTeeKind[c]);
    }
}

void TF1::showSecondPassStep(const StepOutcome& outcome)
{
    if (!outcome.section)
        rethrowFault(outcome);
    const int s = *outcome.section;
    ui_->StringGrid1->setCell(ResultsColumn::ZetaSum, gridRow(s), currencyText(net_.Sections[s].ZetaSum));
    rethrowFault(outcome);

    if (outcome.pathClosed)
        showClosedPath();

    moveToNextSection();
    showSecondPassSection(net_.CurrentSection);
    closingRefresh();
    // Once the path is closed the user goes on to correct it; until then, the next Σξ.
    takeTyping(outcome.pathClosed ? correctionField() : ui_->Edit11);
}

QWidget* TF1::correctionField() const
{
    // The one the checked correction choice has switched on.
    for (QWidget* field : {static_cast<QWidget*>(ui_->ComboBox1), static_cast<QWidget*>(ui_->Edit15),
                           static_cast<QWidget*>(ui_->Edit17)})
        if (field->isEnabled())
            return field;
    return ui_->Edit15;
}

void TF1::Button4Click()
{
    const WorkflowState pass = calc_.state();
    const TeeSide tee = ui_->RadioButton8->isChecked()   ? TeeSide::Branch
                        : ui_->RadioButton9->isChecked() ? TeeSide::Passage
                                                         : TeeSide::None;
    const StepOutcome outcome = steps().walkSection(
        {ui_->Edit18->text().toStdString(), ui_->Edit19->text().toStdString(), ui_->Edit11->text().toStdString(), tee},
        networkKind());
    if (!outcome.taken)
        return;
    const QScopedValueRollback showing(showingStep_, true);
    if (!outcome.message.empty()) {
        showStepMessage(outcome);
        closingRefresh();
        return;
    }
    if (pass == WorkflowState::FirstPass)
        showFirstPassStep(outcome);
    else
        showSecondPassStep(outcome);
}

}  // namespace norvalis
