// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/section_edit_dialog.h"

#include <QAction>
#include <map>

#include "ui/main/ui_section_edit_dialog.h"
#include "ui/platform/dialog_buttons.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

SectionEditDialog::SectionEditDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SectionEditForm>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("sectionEditDialog"));
    nameOkCancelButtons(*ui_->buttonBox);

    auto pick = [this] {
        if (!pickFittings_ || !ui_->ownZetaEdit->isEnabled())
            return;
        const bool chosenStands = chosenFittings_ && ui_->ownZetaEdit->text().trimmed() == chosenSumText_;
        if (auto chosen = pickFittings_(this, ui_->ownZetaEdit, shown_.section,
                                        chosenStands ? *chosenFittings_ : shown_.fittings)) {
            chosenFittings_ = std::move(chosen);
            chosenSumText_ = ui_->ownZetaEdit->text().trimmed();
        }
    };
    connect(ui_->ownZetaFittingsButton, &QToolButton::clicked, this, pick);
    auto* f3 = new QAction(ui_->ownZetaEdit);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    f3->setShortcutContext(Qt::WidgetShortcut);
    ui_->ownZetaEdit->addAction(f3);
    connect(f3, &QAction::triggered, this, pick);
}

SectionEditDialog::~SectionEditDialog() = default;

void SectionEditDialog::setInputs(const SectionInputs& inputs)
{
    shown_ = inputs;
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
    const std::optional<std::string> refused = taker_ ? taker_(edit()) : std::nullopt;
    if (!refused) {
        QDialog::accept();
        return;
    }
    const std::map<std::string, QLineEdit*> fields = {
        {"flow", ui_->flowEdit},         {"length", ui_->lengthEdit},           {"ownZeta", ui_->ownZetaEdit},
        {"min", ui_->minVelocityEdit},   {"max", ui_->maxVelocityEdit},
    };
    if (const auto field = fields.find(*refused); field != fields.end() && field->second->isEnabled())
        takeTyping(field->second);
}

TeeSide SectionEditDialog::chosenTee() const
{
    if (ui_->teeBranchButton->isChecked())
        return TeeSide::Branch;
    if (ui_->teePassageButton->isChecked())
        return TeeSide::Passage;
    return TeeSide::None;
}

SectionEdit SectionEditDialog::edit() const
{
    SectionEdit edit;
    edit.section = shown_.section;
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
    if (chosenFittings_ && ui_->ownZetaEdit->isEnabled() && own == chosenSumText_) {
        if (*chosenFittings_ != shown_.fittings) {
            edit.fittings = *chosenFittings_;
            edit.ownZeta = own.toStdString();
        } else {
            // The section's own list again: nothing changes, however its sum is written.
            edit.ownZeta.reset();
        }
    }
    if (ui_->teeBox->isEnabled() && chosenTee() != shown_.tee)
        edit.tee = chosenTee();
    if (changed(ui_->minVelocityEdit, shown_.minVelocity) || changed(ui_->maxVelocityEdit, shown_.maxVelocity)) {
        edit.minVelocity = ui_->minVelocityEdit->text().trimmed().toStdString();
        edit.maxVelocity = ui_->maxVelocityEdit->text().trimmed().toStdString();
    }
    return edit;
}

}  // namespace norvalis

#include "moc_section_edit_dialog.cpp"
