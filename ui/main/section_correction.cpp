// "ИСПРАВИТЬ": corrects the current section and rewrites the grid from the tables.
#include <optional>

#include "engine/recalc.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"

namespace norvalis {

namespace {

const QString kFlexibleName = QStringLiteral("Гибкий");

// Every text is read and converted before anything is recalculated, so a bad one changes nothing.
std::optional<SectionCorrection> gatherCorrection(const Ui::MainWindowForm& ui)
{
    SectionCorrection correction;
    if (ui.RadioButton5->isChecked()) {
        if (ui.RadioButton4->isChecked()) {
            correction.kind = SectionCorrection::Kind::RoundDiameter;
            correction.diameter = textToInt(ui.ComboBox1->currentText());
        } else {
            correction.kind = SectionCorrection::Kind::RectangularDiameter;
            correction.width = textToInt(ui.ComboBox2->currentText());
            correction.height = textToInt(ui.ComboBox3->currentText());
        }
    } else if (ui.RadioButton6->isChecked()) {
        correction.kind = SectionCorrection::Kind::Velocity;
        correction.velocity = static_cast<double>(textToReal(ui.Edit15->text()));
    } else if (ui.RadioButton7->isChecked()) {
        correction.kind = SectionCorrection::Kind::ExtraLoss;
        correction.extraLoss = textToCurrency(ui.Edit17->text());
    } else {
        // No quantity chosen: there is nothing to correct.
        return std::nullopt;
    }
    return correction;
}

// Columns Flow .. ExtraLoss of one row.
void writeFields(ResultsGrid& grid, int row, const TSectionRec& rec)
{
    const Currency fields[] = {rec.Flow,        rec.Len,      rec.Diameter,    rec.Velocity, rec.SpecLoss,
                               rec.DynPressure, rec.ZetaSum,  rec.SectionLoss, rec.PathLoss, rec.ExtraLoss};
    int column = col(ResultsColumn::Flow);
    for (Currency value : fields)
        grid.setCell(column++, row, currencyText(value));
}

}  // namespace

void TF1::rewriteCorrectedRows(int s)
{
    ResultsGrid& grid = *ui_->StringGrid1;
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

void TF1::writeCorrectionDetails(int s, const SectionCorrection& correction, bool flexible)
{
    using Kind = SectionCorrection::Kind;
    ResultsGrid& grid = *ui_->StringGrid1;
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

void TF1::Button3Click()
{
    if (!may(WorkflowStep::CorrectSection))
        return;
    const std::optional<SectionCorrection> correction = gatherCorrection(*ui_);
    if (!correction)
        return;
    const bool flexible = ui_->RadioButton11->isChecked();
    const int s = net_.CurrentSection;

    try {
        RecalcSection(net_, s, *correction, flexible, networkKind());
    } catch (const SectionOutsidePathError& refused) {
        // A section of another path is refused in a plain box; nothing has changed.
        dialogs_.showMessage(QString::fromUtf8(refused.what()));
        return;
    }

    using Kind = SectionCorrection::Kind;
    const bool roundDiameter = correction->kind == Kind::RoundDiameter;
    const bool rectangular = correction->kind == Kind::RectangularDiameter;
    if (roundDiameter || rectangular)
        ui_->Edit15->setText(currencyText(net_.Sections[s].Velocity));
    if (rectangular)
        ui_->ComboBox1->setCurrentText(currencyText(net_.Sections[s].Diameter));

    rewriteCorrectedRows(s);
    ui_->Label19->setText(currencyText(net_.Sections[net_.TrunkSections].PathLoss));
    writeCorrectionDetails(s, *correction, flexible);
    refreshShownBranch();
}

}  // namespace norvalis
