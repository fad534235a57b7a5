// The velocity band's OK: sizes the current path and opens the second pass of the walk.
#include "engine/sizing.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

void TF1::writeSizedRow(int s)
{
    const TSectionRec& rec = net_.Sections[s];
    const int row = gridRow(s);
    ResultsGrid& grid = *ui_->StringGrid1;
    grid.setCell(ResultsColumn::Diameter, row, currencyText(rec.Diameter));
    grid.setCell(ResultsColumn::Velocity, row, currencyText(rec.Velocity));
    grid.setCell(ResultsColumn::SpecificLoss, row, currencyText(rec.SpecLoss));
    grid.setCell(ResultsColumn::DynamicPressure, row, currencyText(rec.DynPressure));
}

void TF1::BitBtn2Click()
{
    if (!may(WorkflowStep::ConfirmVelocityBand))
        return;
    // MIN is taken before MAX is read: a bad MAX leaves the new MIN stored.
    net_.VelocityMin = static_cast<double>(textToReal(ui_->Edit8->text()));
    net_.VelocityMax = static_cast<double>(textToReal(ui_->Edit7->text()));
    net_.PathVelocityBands[net_.CurrentBranch] = {net_.VelocityMin, net_.VelocityMax};

    // Rows are written as each section is sized, so a fault further down keeps them.
    SizePath(net_, [this](int s) { writeSizedRow(s); });

    enterState(WorkflowState::SecondPass);

    ui_->UpDown4->setPosition(net_.BranchFirstSection[net_.CurrentBranch]);
    net_.CurrentSection = ui_->UpDown4->position();
    ui_->Edit20->setText(QString::number(net_.CurrentSection));

    // The navigator's refill as typing the number does, then the tee side three ways: neither
    // button for a section without one.
    refillSectionEditor(net_.CurrentSection, false);
    teeButtonsFromTable(net_.SectionTeeKind[net_.CurrentSection]);
    takeTyping(ui_->Edit11);
}

}  // namespace norvalis
