// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/section_edit_dialog.h"

#include <QAction>
#include <map>

#include "engine/tables_init.h"
#include "ui/platform/conversions.h"

#include "ui/main/ui_section_edit_dialog.h"
#include "ui/platform/dialog_buttons.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

// Builds the form, hooks the fittings picker to the "…" button and to F3, fills the diameter and
// material lists, and links the size kind to which size fields are enabled.
SectionEditDialog::SectionEditDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SectionEditForm>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("sectionEditDialog"));
    nameOkCancelButtons(*ui_->buttonBox);

    // Does nothing without a picker or while the own-Σζ field is disabled, so F3 on a locked field
    // is ignored.
    auto pick = [this] {
        if (!pickFittings_ || !ui_->ownZetaEdit->isEnabled())
            return;
        // The list chosen earlier is offered again only while the field still holds the exact sum
        // text that list put in; once the field is typed over, the section's shown fittings are
        // offered instead.
        const bool chosenStands = chosenFittings_ && ui_->ownZetaEdit->text().trimmed() == chosenSumText_;
        if (auto chosen = pickFittings_(this, ui_->ownZetaEdit, shown_.section,
                                        chosenStands ? *chosenFittings_ : shown_.fittings)) {
            // A cancelled pick returns nullopt and changes nothing; a choice keeps both the list
            // and the trimmed text the picker left in the field, which edit() later compares
            // against.
            chosenFittings_ = std::move(chosen);
            chosenSumText_ = ui_->ownZetaEdit->text().trimmed();
        }
    };
    connect(ui_->ownZetaFittingsButton, &QToolButton::clicked, this, pick);
    auto* f3 = new QAction(ui_->ownZetaEdit);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // WidgetShortcut makes F3 fire only while the own-Σζ field has the focus.
    f3->setShortcutContext(Qt::WidgetShortcut);
    ui_->ownZetaEdit->addAction(f3);
    connect(f3, &QAction::triggered, this, pick);

    // A scratch network is set up only to read the standard diameter table, entries 1 to
    // kStdDiameterCount.
    Network standard;
    initNetworkTables(standard);
    for (int k = 1; k <= kStdDiameterCount; ++k)
        ui_->diameterCombo->addItem(QString::number(standard.stdDiameters[k]));
    // Material codes start at 1, so code 0 is never listed; each item's data holds its code, which
    // findData and currentData use later.
    for (int code = 1; code < kMaterialCount; ++code)
        ui_->materialCombo->addItem(QString::fromUtf8(Materials[static_cast<std::size_t>(code)].name), code);
    connect(ui_->sizeKindCombo, &QComboBox::currentIndexChanged, this, [this] { showSizeKind(); });
    // Index 0 emits currentIndexChanged, which calls showSizeKind, unless index 0 is already
    // current.
    connect(ui_->releaseButton, &QPushButton::clicked, this, [this] { ui_->sizeKindCombo->setCurrentIndex(0); });
}

// The combo index is cast straight to the enum, so the combo's order must follow the enum's; an
// empty combo's -1 becomes 0.
SectionSizeEdit::Kind SectionEditDialog::chosenSizeKind() const
{
    return static_cast<SectionSizeEdit::Kind>(std::max(ui_->sizeKindCombo->currentIndex(), 0));
}

// Only the fields of the chosen kind are enabled, and none at all when the kind combo is disabled;
// the release button is enabled for any kind except Band.
void SectionEditDialog::showSizeKind()
{
    const bool editable = ui_->sizeKindCombo->isEnabled();
    const SectionSizeEdit::Kind kind = chosenSizeKind();
    ui_->diameterCombo->setEnabled(editable && kind == SectionSizeEdit::Kind::Round);
    ui_->widthEdit->setEnabled(editable && kind == SectionSizeEdit::Kind::Rectangular);
    ui_->heightEdit->setEnabled(editable && kind == SectionSizeEdit::Kind::Rectangular);
    ui_->sizeVelocityEdit->setEnabled(editable && kind == SectionSizeEdit::Kind::Velocity);
    ui_->releaseButton->setEnabled(editable && kind != SectionSizeEdit::Kind::Band);
}

// Must follow setInputs: it records the snapshots that edit() compares against, and edit() reads
// them only when the kind combo is enabled.
void SectionEditDialog::setSizeInputs(const Network& net, int s, bool editable)
{
    Ui::SectionEditForm& ui = *ui_;
    const SectionSizing& sizing = net.sectionSizings[s];
    const SectionRecord& rec = net.sections[s];
    ui.sizeKindCombo->setEnabled(editable);
    ui.sizeKindCombo->setCurrentIndex(static_cast<int>(sizing.kind));
    // A round sizing shows its own diameter; otherwise the section's current diameter is shown,
    // cut to a whole number.
    const int diameter = sizing.kind == SectionSizing::Kind::Round ? sizing.diameter
                                                                   : static_cast<int>(rec.diameter.value());
    // A diameter missing from the standard list gives -1 from findText, and the first entry is
    // shown instead.
    ui.diameterCombo->setCurrentIndex(std::max(ui.diameterCombo->findText(QString::number(diameter)), 0));
    // A width or height of zero or less shows as an empty field.
    ui.widthEdit->setText(net.sectionWidth[s] > 0 ? QString::number(net.sectionWidth[s]) : QString());
    ui.heightEdit->setText(net.sectionHeight[s] > 0 ? QString::number(net.sectionHeight[s]) : QString());
    // The velocity field shows the sizing's velocity for the Velocity kind, else the section's
    // computed velocity.
    ui.sizeVelocityEdit->setText(sizing.kind == SectionSizing::Kind::Velocity
                                     ? currencyText(Currency::fromValue(sizing.velocity))
                                     : currencyText(rec.velocity));
    ui.extraLossEdit->setText(currencyText(rec.extraLoss));
    // A code materialOfCode does not know falls back to sheet steel; code 0 also ticks flexible,
    // so a section with code 0 shows sheet steel with flexible checked.
    const int material = materialOfCode(net.sectionMaterial[s]) ? net.sectionMaterial[s] : kSheetSteelCode;
    ui.materialCombo->setCurrentIndex(ui.materialCombo->findData(material));
    ui.flexibleCheck->setChecked(sizing.flexible || net.sectionMaterial[s] == 0);
    // Extra loss, material and flexible are locked or freed together with the kind combo.
    for (QWidget* field : {static_cast<QWidget*>(ui.extraLossEdit), static_cast<QWidget*>(ui.materialCombo),
                           static_cast<QWidget*>(ui.flexibleCheck)})
        field->setEnabled(editable);
    // Called directly because setCurrentIndex to the index already shown emits no signal, yet the
    // enabled state may have changed.
    showSizeKind();
    // The snapshot is taken after every field is filled, so opening the dialog alone never counts
    // as a change.
    shownSize_ = shownSizeNow();
    shownExtraLoss_ = ui.extraLossEdit->text().toStdString();
    shownMaterial_ = material;
    shownFlexible_ = ui.flexibleCheck->isChecked();
    adjustSize();
}

SectionSizeEdit SectionEditDialog::shownSizeNow() const
{
    const auto text = [](const QLineEdit* field) { return field->text().trimmed().toStdString(); };
    SectionSizeEdit size{chosenSizeKind(), {}, {}, {}, {}};
    if (size.kind == SectionSizeEdit::Kind::Round)
        size.diameter = ui_->diameterCombo->currentText().toStdString();
    if (size.kind == SectionSizeEdit::Kind::Rectangular) {
        size.width = text(ui_->widthEdit);
        size.height = text(ui_->heightEdit);
    }
    if (size.kind == SectionSizeEdit::Kind::Velocity)
        size.velocity = text(ui_->sizeVelocityEdit);
    return size;
}

// Defined here, where Ui::SectionEditForm is a complete type, which the unique_ptr's destructor
// needs.
SectionEditDialog::~SectionEditDialog() = default;

void SectionEditDialog::setInputs(const SectionInputs& inputs)
{
    shown_ = inputs;
    // Dropping the chosen list keeps a list picked for an earlier section from going with this
    // one.
    chosenFittings_.reset();
    const QString title = QStringLiteral("Изменение участка №%1").arg(inputs.section);
    setWindowTitle(title);
    setAccessibleName(title);
    Ui::SectionEditForm& ui = *ui_;
    ui.flowEdit->setText(QString::fromStdString(inputs.flow));
    ui.lengthEdit->setText(QString::fromStdString(inputs.length));
    ui.ownZetaEdit->setText(QString::fromStdString(inputs.ownZeta));
    ui.minVelocityEdit->setText(QString::fromStdString(inputs.minVelocity));
    ui.maxVelocityEdit->setText(QString::fromStdString(inputs.maxVelocity));
    (inputs.tee == TeeSide::Branch    ? ui.teeBranchButton
     : inputs.tee == TeeSide::Passage ? ui.teePassageButton
                                      : ui.teeNoneButton)
        ->setChecked(true);

    // The own Σζ and tee are open only once the second pass has steps for the section, and the tee
    // also needs hasTee; the speeds are open only when the section has band steps.
    const bool secondPass = !inputs.secondPassSteps.empty();
    const bool band = !inputs.bandSteps.empty();
    ui.ownZetaEdit->setEnabled(secondPass);
    ui.ownZetaFittingsButton->setEnabled(secondPass);
    ui.teeBox->setEnabled(secondPass && inputs.hasTee);
    ui.minVelocityEdit->setEnabled(band);
    ui.maxVelocityEdit->setEnabled(band);
    ui.bandNoteLabel->setVisible(band);
    ui.flowEdit->setFocus();
    ui.flowEdit->selectAll();
    adjustSize();
}

void SectionEditDialog::accept()
{
    // Without a taker the edit counts as taken and the dialog closes.
    const std::optional<std::string> refused = taker_ ? taker_(edit()) : std::nullopt;
    if (!refused) {
        QDialog::accept();
        return;
    }
    // The refusal key picks the field to focus; a disabled field, an unknown key or an empty one
    // leaves the focus where it is.
    const std::map<std::string, QLineEdit*> fields = {
        {"flow", ui_->flowEdit},         {"length", ui_->lengthEdit},           {"ownZeta", ui_->ownZetaEdit},
        {"min", ui_->minVelocityEdit},   {"max", ui_->maxVelocityEdit},     {"width", ui_->widthEdit},
        {"height", ui_->heightEdit},     {"velocity", ui_->sizeVelocityEdit}, {"extraLoss", ui_->extraLossEdit},
    };
    if (const auto field = fields.find(*refused); field != fields.end() && field->second->isEnabled())
        takeTyping(field->second);
    else if (*refused == "diameter")
        ui_->diameterCombo->setFocus();
}

TeeSide SectionEditDialog::chosenTee() const
{
    if (ui_->teeBranchButton->isChecked())
        return TeeSide::Branch;
    if (ui_->teePassageButton->isChecked())
        return TeeSide::Passage;
    return TeeSide::None;
}

// Builds the edit by comparing the fields with what was shown, so only changed fields are filled.
SectionEdit SectionEditDialog::edit() const
{
    SectionEdit edit;
    edit.section = shown_.section;
    // A disabled field never counts as changed; both sides are trimmed, so added spaces alone
    // change nothing.
    auto changed = [](const QLineEdit* field, const std::string& shown) -> std::optional<std::string> {
        const std::string text = field->text().trimmed().toStdString();
        if (!field->isEnabled() || text == QString::fromStdString(shown).trimmed().toStdString())
            return std::nullopt;
        return text;
    };
    edit.flow = changed(ui_->flowEdit, shown_.flow);
    edit.length = changed(ui_->lengthEdit, shown_.length);
    edit.ownZeta = changed(ui_->ownZetaEdit, shown_.ownZeta);
    // A list chosen here goes with the sum it put into the field; typed over, it is dropped.
    const QString own = ui_->ownZetaEdit->text().trimmed();
    // A list chosen here overrides the typed comparison while the field still holds its sum: a
    // different list sends both list and sum; the section's own list sends no own-Σζ change at
    // all.
    if (chosenFittings_ && ui_->ownZetaEdit->isEnabled() && own == chosenSumText_) {
        if (*chosenFittings_ != shown_.fittings) {
            edit.fittings = *chosenFittings_;
            edit.ownZeta = own.toStdString();
        } else {
            // The section's own list again: nothing changes, however its sum is written.
            edit.ownZeta.reset();
        }
    }
    // The tee counts only while its box is enabled.
    if (ui_->teeBox->isEnabled() && chosenTee() != shown_.tee)
        edit.tee = chosenTee();
    // Both speeds go together: with min changed from 2 to 3 and max left at 8, the edit carries
    // min 3 and max 8.
    if (changed(ui_->minVelocityEdit, shown_.minVelocity) || changed(ui_->maxVelocityEdit, shown_.maxVelocity)) {
        edit.minVelocity = ui_->minVelocityEdit->text().trimmed().toStdString();
        edit.maxVelocity = ui_->maxVelocityEdit->text().trimmed().toStdString();
    }
    // Size, extra loss, material and flexible are left out unless setSizeInputs made them
    // editable.
    if (!ui_->sizeKindCombo->isEnabled())
        return edit;
    // The whole size is compared, so a new kind alone, or a new text in one of that kind's fields,
    // sends every text of the chosen kind.
    if (const SectionSizeEdit size = shownSizeNow(); size != shownSize_)
        edit.size = size;
    if (const std::string extra = ui_->extraLossEdit->text().trimmed().toStdString(); extra != shownExtraLoss_)
        edit.extraLoss = extra;
    if (const int material = ui_->materialCombo->currentData().toInt(); material != shownMaterial_)
        edit.material = material;
    if (ui_->flexibleCheck->isChecked() != shownFlexible_)
        edit.flexible = ui_->flexibleCheck->isChecked();
    return edit;
}

}  // namespace norvalis

#include "moc_section_edit_dialog.cpp"
