// SPDX-License-Identifier: GPL-3.0-or-later
// The section navigator: the section number field and its spinner choose the current section
// and fill the section editor with what the tables hold for it.
#include <QComboBox>
#include <QScopedValueRollback>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/up_down.h"

namespace norvalis {

namespace {

// Numbers the navigator shows; anything else gets the placeholders, like "0".
bool isShownSection(int s)
{
    return s >= 1 && s <= kMaxSections;
}

}  // namespace

void MainWindow::showSectionPlaceholders()
{
    ui_->sectionFlowEdit->setText(QStringLiteral("*****"));
    ui_->sectionLengthEdit->setText(QStringLiteral("***"));
}

void MainWindow::refillSectionEditor(int s, bool fromSpinner)
{
    if (!isShownSection(s))
        return;
    const SectionRecord& rec = net_.sections[s];
    const Currency own = net_.sectionOwnZeta[s];
    ui_->sectionFlowEdit->setText(currencyText(rec.flow));
    ui_->sectionLengthEdit->setText(currencyText(rec.length));
    ui_->teeZetaEdit->setText(currencyText(rec.zetaSum - own));
    ui_->zetaSumEdit->setText(currencyText(own));
    ui_->diameterCombo->setCurrentText(currencyText(rec.diameter));
    ui_->velocityEdit->setText(currencyText(rec.velocity));
    ui_->additionalResistanceEdit->setText(currencyText(rec.extraLoss));

    showSectionMaterial(s, fromSpinner);

    const char tee = net_.sectionTeeKind[s];
    if (tee == 'o') {
        ui_->teeSideBranchButton->setChecked(true);
    } else if (tee == 'p' || !fromSpinner) {
        ui_->teePassageButton->setChecked(true);
    } else {
        uncheckRadio(ui_->teeSideBranchButton);
        uncheckRadio(ui_->teePassageButton);
    }

    if (!ui_->widthCombo->isHidden()) {
        ui_->widthCombo->setCurrentText(QString::number(net_.sectionWidth[s]));
        ui_->heightCombo->setCurrentText(QString::number(net_.sectionHeight[s]));
    }
}

void MainWindow::showSectionMaterial(int s, bool runHandler)
{
    QRadioButton* const byCode[] = {nullptr,       ui_->sheetSteelButton, ui_->vinylPlasticButton, ui_->asbestosCementButton, ui_->plywoodButton,
                                    ui_->slagAlabasterButton, ui_->slagConcreteButton, ui_->brickButton, ui_->plasterButton};
    const int code = net_.sectionMaterial[s];
    if (code == 0) {
        // A flexible duct: shown, never chosen here, since its handler would reshape the section.
        const QSignalBlocker quiet(ui_->flexibleDuctButton);
        ui_->flexibleDuctButton->setChecked(true);
        return;
    }
    if (code < 1 || code > 8)
        return;
    // The spinner's click re-stores the code through the button's handler; elsewhere the panel
    // only follows the section, without the handler switching the size panel on.
    const QSignalBlocker quiet(runHandler ? nullptr : byCode[code]);
    byCode[code]->setChecked(true);
}

void MainWindow::stepSectionNumber()
{
    const StepOutcome outcome = steps().spinToSection(ui_->sectionNumberSpinner->position());
    const QScopedValueRollback showing(showingStep_, true);
    // Runs sectionNumberChanged first when the text changes.
    ui_->sectionNumberEdit->setText(QString::number(ui_->sectionNumberSpinner->position()));
    rethrowFault(outcome);
    if (!isShownSection(*outcome.section)) {
        showSectionPlaceholders();
        return;
    }
    refillSectionEditor(*outcome.section, true);
}

void MainWindow::sectionNumberChanged()
{
    // Set by the window itself while it shows a step: the navigator only follows. What the
    // user types waits for sectionNumberTyped.
    if (!showingStep_)
        return;
    const int v = textToInt(ui_->sectionNumberEdit->text());
    ui_->sectionNumberSpinner->setPosition(v);
    if (isShownSection(v))
        refillSectionEditor(v, false);
    else
        showSectionPlaceholders();
}

void MainWindow::sectionNumberTyped()
{
    // A field emptied and left: the number shown before comes back, with no step and no box.
    if (ui_->sectionNumberEdit->text().trimmed().isEmpty()) {
        const QSignalBlocker quiet(ui_->sectionNumberEdit);
        ui_->sectionNumberEdit->setText(QString::number(ui_->sectionNumberSpinner->position()));
        return;
    }
    const StepOutcome outcome = steps().typeSectionNumber(ui_->sectionNumberEdit->text().toStdString());
    const QScopedValueRollback showing(showingStep_, true);
    focusRefusedField(outcome);
    rethrowFault(outcome);
    const int v = *outcome.section;
    ui_->sectionNumberSpinner->setPosition(v);
    if (!isShownSection(v)) {
        showSectionPlaceholders();
        return;
    }
    refillSectionEditor(v, false);
}

}  // namespace norvalis
