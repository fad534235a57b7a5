// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/insert_section_dialog.h"

#include "ui/main/ui_insert_section_dialog.h"
#include "ui/platform/dialog_buttons.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

InsertSectionDialog::InsertSectionDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::InsertSectionForm>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("insertSectionDialog"));
    nameOkCancelButtons(*ui_->buttonBox);
}

InsertSectionDialog::~InsertSectionDialog() = default;

// The spin box is limited to 1..lastSection, so an after outside that range is clamped by
// QSpinBox; flow and length are emptied on every set-up and the flow field takes the typing.
void InsertSectionDialog::setUp(int after, int lastSection)
{
    ui_->afterSpin->setRange(1, lastSection);
    ui_->afterSpin->setValue(after);
    ui_->flowEdit->clear();
    ui_->lengthEdit->clear();
    takeTyping(ui_->flowEdit);
    adjustSize();
}

InsertionTexts InsertSectionDialog::texts() const
{
    return {ui_->afterSpin->value(), ui_->flowEdit->text().trimmed().toStdString(),
            ui_->lengthEdit->text().trimmed().toStdString()};
}

// Without a taker the result is nullopt and the dialog closes. A refusal keyed "length" or "flow"
// moves the typing to that field; any other key goes to the after spin box.
void InsertSectionDialog::accept()
{
    const std::optional<std::string> refused = taker_ ? taker_(texts()) : std::nullopt;
    if (!refused) {
        QDialog::accept();
        return;
    }
    takeTyping(*refused == "length" ? static_cast<QWidget*>(ui_->lengthEdit)
               : *refused == "flow" ? static_cast<QWidget*>(ui_->flowEdit)
                                    : static_cast<QWidget*>(ui_->afterSpin));
}

}  // namespace norvalis

#include "moc_insert_section_dialog.cpp"
