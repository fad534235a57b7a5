// "СЛЕДУЮЩИЙ": one section of the current path per click. The first pass takes flows and
// lengths, the second the own coefficients and tees and closes the path at its last section.
#include <optional>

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

const QString kNoMoreSections = QStringLiteral("ЭТО  ВСЁ! - УЧАСТКИ ЗАКОНЧИЛИСЬ!");

Currency typedNumber(const QLineEdit* edit)
{
    return Currency::fromValue(textToReal(edit->text()));
}

// The user's own coefficients of section c; sections past the table's end have none.
Currency ownZetaOf(const Network& net, int c)
{
    return net.SectionOwnZeta.contains(c) ? net.SectionOwnZeta[c] : Currency{};
}

}  // namespace

// The walk steps on from the section it has just taken, whatever number was typed into the
// navigator meanwhile; the spinner and the section field follow.
void TF1::moveToNextSection()
{
    const int next = net_.CurrentSection + 1;
    ui_->UpDown4->setPosition(next);
    ui_->Edit20->setText(QString::number(next));
    net_.CurrentSection = next;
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

void TF1::firstPassStep()
{
    const int s = net_.CurrentSection;
    const int row = gridRow(s);
    ResultsGrid& grid = *ui_->StringGrid1;
    grid.setCell(ResultsColumn::Section, row, QString::number(s));
    grid.setCell(ResultsColumn::Flow, row, ui_->Edit18->text());
    grid.setCell(ResultsColumn::Length, row, ui_->Edit19->text());

    // The flow is stored before the length is read: a bad length leaves the new flow.
    net_.Sections[s].Flow = typedNumber(ui_->Edit18);
    net_.Sections[s].Len = typedNumber(ui_->Edit19);

    ui_->Edit18->clear();
    ui_->Edit19->clear();

    if (s == net_.LastSection) {
        enterState(WorkflowState::VelocityBand);
    } else {
        moveToNextSection();
        teeButtonsFromTable(net_.SectionTeeKind[net_.CurrentSection]);
    }
    closingRefresh();
    // The next flow, or the band's MIN once the flows are all in.
    takeTyping(state_ == WorkflowState::FirstPass ? static_cast<QWidget*>(ui_->Edit18) : ui_->Edit8);
}

void TF1::closePath()
{
    PathTotals(net_);
    DiaphragmBore(net_);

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

    enterState(WorkflowState::PathClosed);

    ui_->UpDown4->setPosition(first);
    net_.CurrentSection = first;
    ui_->Edit20->setText(QString::number(first));
}

void TF1::storeSecondPassCoefficients(int s)
{
    if (s == net_.TrunkSections) {
        // The trunk's last section has no tee.
        const Currency own = typedNumber(ui_->Edit11);
        net_.Sections[s].ZetaSum = own;
        net_.SectionOwnZeta[s] = own;
        return;
    }
    std::optional<Currency> tee;
    if (ui_->RadioButton8->isChecked()) {
        net_.SectionTeeKind[s] = 'o';
        tee = TeeZeta(net_, s, 'o', networkKind());
    } else if (ui_->RadioButton9->isChecked()) {
        net_.SectionTeeKind[s] = 'p';
        tee = TeeZeta(net_, s, 'p', networkKind());
    }
    const Currency own = typedNumber(ui_->Edit11);
    if (tee)
        net_.Sections[s].ZetaSum = *tee + own;
    else if (own != net_.SectionOwnZeta[s])
        // Without a new tee coefficient only the own part of the sum changes.
        net_.Sections[s].ZetaSum = net_.Sections[s].ZetaSum - net_.SectionOwnZeta[s] + own;
    net_.SectionOwnZeta[s] = own;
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

void TF1::secondPassStep(int s)
{
    storeSecondPassCoefficients(s);
    ui_->StringGrid1->setCell(ResultsColumn::ZetaSum, gridRow(s), currencyText(net_.Sections[s].ZetaSum));

    const bool closing = s == net_.LastSection;
    if (closing)
        closePath();

    moveToNextSection();
    showSecondPassSection(net_.CurrentSection);
    closingRefresh();
    // Once the path is closed the user goes on to correct it; until then, the next Σξ.
    takeTyping(closing ? correctionField() : ui_->Edit11);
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
    if (!may(WorkflowStep::WalkSection))
        return;
    if (net_.CurrentSection > net_.LastSection) {
        dialogs_.showMessage(kNoMoreSections);
        closingRefresh();
        return;
    }
    if (state_ == WorkflowState::FirstPass)
        firstPassStep();
    else
        secondPassStep(net_.CurrentSection);
}

}  // namespace norvalis
