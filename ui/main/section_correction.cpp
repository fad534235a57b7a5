// "ИСПРАВИТЬ": corrects the current section and rewrites the grid from the tables.

#include <optional>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/recalc.h"
#include "ui/main/calculation_steps.h"
#include "ui/main/main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/string_grid.h"

namespace norvalis {

namespace {

const QString kFlexibleName = QStringLiteral("Гибкий");

// Every text is read and converted before anything is recalculated, so a bad one changes nothing.
std::optional<SectionCorrection> gatherCorrection(TF1& w)
{
    SectionCorrection correction;
    if (w.RadioButton5->isChecked()) {
        if (w.RadioButton4->isChecked()) {
            correction.kind = SectionCorrection::Kind::RoundDiameter;
            correction.diameter = StrToInt(w.ComboBox1->currentText());
        } else {
            correction.kind = SectionCorrection::Kind::RectangularDiameter;
            correction.width = StrToInt(w.ComboBox2->currentText());
            correction.height = StrToInt(w.ComboBox3->currentText());
        }
    } else if (w.RadioButton6->isChecked()) {
        correction.kind = SectionCorrection::Kind::Velocity;
        correction.velocity = static_cast<double>(StrToFloat(w.Edit15->text()));
    } else if (w.RadioButton7->isChecked()) {
        correction.kind = SectionCorrection::Kind::ExtraLoss;
        correction.extraLoss = StrToCurr(w.Edit17->text());
    } else {
        // No quantity chosen: there is nothing to correct.
        return std::nullopt;
    }
    return correction;
}

void writeFields(StringGrid& grid, int row, const TSectionRec& rec)
{
    const Currency fields[] = {rec.Flow,        rec.Len,      rec.Diameter,    rec.Velocity, rec.SpecLoss,
                               rec.DynPressure, rec.ZetaSum,  rec.SectionLoss, rec.PathLoss, rec.ExtraLoss};
    int column = 2;
    for (Currency value : fields)
        grid.setCell(column++, row, CurrToStr(value));
}

void rewriteRows(TF1& w, int s)
{
    const Network& net = w.network();
    StringGrid& grid = *w.StringGrid1;
    if (net.CalcMode == kBranchMode) {
        const int b = net.CurrentBranch;
        const int first = net.BranchFirstSection[b];
        const int last = first + net.BranchSectionCount[b] - 1;
        for (int q = first; q <= last; ++q) {
            const int row = q + b + 1;
            grid.setCell(1, row, QString::number(q));
            writeFields(grid, row, net.Sections[q]);
        }
    } else {
        // The trunk rows above the corrected section are not touched.
        for (int q = s; q <= net.TrunkSections; ++q)
            writeFields(grid, q + 1, net.Sections[q]);
    }
}

}  // namespace

void TF1::Button3Click()
{
    const std::optional<SectionCorrection> correction = gatherCorrection(*this);
    if (!correction)
        return;
    const bool flexible = RadioButton11->isChecked();
    const int s = net_.CurrentSection;

    try {
        RecalcSection(net_, s, *correction, flexible, networkKind());
    } catch (const SectionOutsidePathError& refused) {
        // A section of another path is refused in a plain box; nothing has changed.
        dialogs_.showMessage(QString::fromUtf8(refused.what()));
        return;
    }

    using Kind = SectionCorrection::Kind;
    const bool diameterCorrection =
        correction->kind == Kind::RoundDiameter || correction->kind == Kind::RectangularDiameter;
    if (diameterCorrection)
        Edit15->setText(CurrToStr(net_.Sections[s].Velocity));
    if (correction->kind == Kind::RectangularDiameter)
        ComboBox1->setCurrentText(CurrToStr(net_.Sections[s].Diameter));

    rewriteRows(*this, s);
    Label19->setText(CurrToStr(net_.Sections[net_.TrunkSections].PathLoss));

    const int row = gridRow(s);
    if (correction->kind == Kind::RoundDiameter)
        StringGrid1->setCell(12, row, calc::sizeText(0, 0));
    else if (correction->kind == Kind::RectangularDiameter)
        StringGrid1->setCell(12, row, calc::sizeText(correction->width, correction->height));

    if (flexible) {
        StringGrid1->setCell(13, row, kFlexibleName);
        StringGrid1->setCell(12, row, calc::sizeText(0, 0));
    } else if (const Material* material = materialOfCode(net_.SectionMaterial[s])) {
        StringGrid1->setCell(13, row, QString::fromUtf8(material->name));
    }
}

}  // namespace norvalis
