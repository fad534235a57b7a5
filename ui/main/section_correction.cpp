// SPDX-License-Identifier: GPL-3.0-or-later
// "ИСПРАВИТЬ": corrects the navigator's section and rewrites the grid from the tables.
#include <optional>

#include <QScopedValueRollback>

#include "engine/recalc.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"

namespace norvalis {

namespace {

const QString kFlexibleName = QStringLiteral("Гибкий");

// What the correction panel holds: the quantity chosen and every text it might read.
CorrectionTexts correctionTexts(const Ui::MainWindowForm& ui)
{
    using Quantity = CorrectionTexts::Quantity;
    CorrectionTexts texts;
    texts.quantity = ui.correctDiameterButton->isChecked()   ? Quantity::Diameter
                     : ui.correctVelocityButton->isChecked() ? Quantity::Velocity
                     : ui.correctResistanceButton->isChecked() ? Quantity::ExtraLoss
                                                    : Quantity::None;
    texts.rectangular = !ui.roundButton->isChecked();
    texts.flexible = ui.flexibleDuctButton->isChecked();
    texts.diameter = ui.diameterCombo->currentText().toStdString();
    texts.width = ui.widthCombo->currentText().toStdString();
    texts.height = ui.heightCombo->currentText().toStdString();
    texts.velocity = ui.velocityEdit->text().toStdString();
    texts.extraLoss = ui.additionalResistanceEdit->text().toStdString();
    return texts;
}

// Columns Flow .. ExtraLoss of one row.
void writeFields(ResultsGrid& grid, int row, const SectionRecord& rec)
{
    const Currency fields[] = {rec.Flow,        rec.Len,      rec.Diameter,    rec.Velocity, rec.SpecLoss,
                               rec.DynPressure, rec.ZetaSum,  rec.SectionLoss, rec.PathLoss, rec.ExtraLoss};
    int column = col(ResultsColumn::Flow);
    for (Currency value : fields)
        grid.setCell(column++, row, currencyText(value));
}

}  // namespace

void MainWindow::rewriteCorrectedRows(int s)
{
    ResultsGrid& grid = *ui_->resultsGrid;
    if (net_.CalcMode == kBranchMode) {
        const int b = net_.CurrentBranch;
        const int first = net_.BranchFirstSection[b];
        const int last = first + net_.BranchSectionCount[b] - 1;
        for (int q = first; q <= last; ++q) {
            const int row = q + b + 1;
            grid.setCell(ResultsColumn::Section, row, QString::number(q));
            writeFields(grid, row, net_.Sections[q]);
        }
    } else {
        // The trunk rows above the corrected section are not touched.
        for (int q = s; q <= net_.TrunkSections; ++q)
            writeFields(grid, q + 1, net_.Sections[q]);
    }
}

void MainWindow::writeCorrectionDetails(int s, const SectionCorrection& correction, bool flexible)
{
    using Kind = SectionCorrection::Kind;
    ResultsGrid& grid = *ui_->resultsGrid;
    const int row = gridRow(s);
    if (correction.kind == Kind::RoundDiameter)
        grid.setCell(ResultsColumn::CrossSection, row, crossSectionText(0, 0));
    else if (correction.kind == Kind::RectangularDiameter)
        grid.setCell(ResultsColumn::CrossSection, row, crossSectionText(correction.width, correction.height));

    if (flexible) {
        grid.setCell(ResultsColumn::Material, row, kFlexibleName);
        grid.setCell(ResultsColumn::CrossSection, row, crossSectionText(0, 0));
    } else if (const Material* material = materialOfCode(net_.SectionMaterial[s])) {
        grid.setCell(ResultsColumn::Material, row, QString::fromUtf8(material->name));
    }
}

void MainWindow::correctSection()
{
    const bool flexible = ui_->flexibleDuctButton->isChecked();
    const StepOutcome outcome = steps().correctSection(correctionTexts(*ui_), networkKind());
    if (!outcome.taken)
        return;
    const QScopedValueRollback showing(showingStep_, true);
    focusRefusedField(outcome);
    rethrowFault(outcome);
    if (!outcome.correction) {
        showStepMessage(outcome);
        return;
    }
    const SectionCorrection& correction = *outcome.correction;
    const int s = *outcome.section;

    using Kind = SectionCorrection::Kind;
    const bool roundDiameter = correction.kind == Kind::RoundDiameter;
    const bool rectangular = correction.kind == Kind::RectangularDiameter;
    if (roundDiameter || rectangular)
        ui_->velocityEdit->setText(currencyText(net_.Sections[s].Velocity));
    if (rectangular)
        ui_->diameterCombo->setCurrentText(currencyText(net_.Sections[s].Diameter));

    if (figuresFollowInputs(net_.Rules)) {
        // Any path may follow the section corrected: the grid is drawn again from the tables.
        drawStoredGrid(calc_.state());
    } else {
        rewriteCorrectedRows(s);
        ui_->networkLossLabel->setText(currencyText(net_.Sections[net_.TrunkSections].PathLoss));
        writeCorrectionDetails(s, correction, flexible);
    }
    refreshShownBranch();
    showRulesFigures();
}

}  // namespace norvalis
