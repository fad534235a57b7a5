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

void TF1::showSectionPlaceholders()
{
    ui_->Edit18->setText(QStringLiteral("*****"));
    ui_->Edit19->setText(QStringLiteral("***"));
}

void TF1::refillSectionEditor(int s, bool fromSpinner)
{
    if (!isShownSection(s))
        return;
    const TSectionRec& rec = net_.Sections[s];
    const Currency own = net_.SectionOwnZeta[s];
    ui_->Edit18->setText(currencyText(rec.Flow));
    ui_->Edit19->setText(currencyText(rec.Len));
    ui_->Edit9->setText(currencyText(rec.ZetaSum - own));
    ui_->Edit11->setText(currencyText(own));
    ui_->ComboBox1->setCurrentText(currencyText(rec.Diameter));
    ui_->Edit15->setText(currencyText(rec.Velocity));
    ui_->Edit17->setText(currencyText(rec.ExtraLoss));

    showSectionMaterial(s, fromSpinner);

    const char tee = net_.SectionTeeKind[s];
    if (tee == 'o') {
        ui_->RadioButton8->setChecked(true);
    } else if (tee == 'p' || !fromSpinner) {
        ui_->RadioButton9->setChecked(true);
    } else {
        uncheckRadio(ui_->RadioButton8);
        uncheckRadio(ui_->RadioButton9);
    }

    if (!ui_->ComboBox2->isHidden()) {
        ui_->ComboBox2->setCurrentText(QString::number(net_.SectionWidth[s]));
        ui_->ComboBox3->setCurrentText(QString::number(net_.SectionHeight[s]));
    }
}

void TF1::showSectionMaterial(int s, bool runHandler)
{
    QRadioButton* const byCode[] = {nullptr,       ui_->RadioButton10, ui_->RadioButton12, ui_->RadioButton13, ui_->RadioButton14,
                                    ui_->RadioButton15, ui_->RadioButton16, ui_->RadioButton17, ui_->RadioButton18};
    const int code = net_.SectionMaterial[s];
    if (code == 0) {
        // A flexible duct: shown, never chosen here, since its handler would reshape the section.
        const QSignalBlocker quiet(ui_->RadioButton11);
        ui_->RadioButton11->setChecked(true);
        return;
    }
    if (code < 1 || code > 8)
        return;
    // The spinner's click re-stores the code through the button's handler; elsewhere the panel
    // only follows the section, without the handler switching the size panel on.
    const QSignalBlocker quiet(runHandler ? nullptr : byCode[code]);
    byCode[code]->setChecked(true);
}

void TF1::UpDown4Click()
{
    const StepOutcome outcome = steps().spinToSection(ui_->UpDown4->position());
    const QScopedValueRollback showing(showingStep_, true);
    // Runs Edit20Change first when the text changes.
    ui_->Edit20->setText(QString::number(ui_->UpDown4->position()));
    rethrowFault(outcome);
    if (!isShownSection(*outcome.section)) {
        showSectionPlaceholders();
        return;
    }
    refillSectionEditor(*outcome.section, true);
}

void TF1::Edit20Change()
{
    // Set by the window itself while it shows a step: the navigator only follows.
    if (showingStep_) {
        const int v = textToInt(ui_->Edit20->text());
        ui_->UpDown4->setPosition(v);
        if (isShownSection(v))
            refillSectionEditor(v, false);
        else
            showSectionPlaceholders();
        return;
    }
    const StepOutcome outcome = steps().typeSectionNumber(ui_->Edit20->text().toStdString());
    const QScopedValueRollback showing(showingStep_, true);
    rethrowFault(outcome);
    const int v = *outcome.section;
    ui_->UpDown4->setPosition(v);
    if (!isShownSection(v)) {
        showSectionPlaceholders();
        return;
    }
    refillSectionEditor(v, false);
}

}  // namespace norvalis
