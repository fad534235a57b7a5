// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/add_branch_dialog.h"

#include "ui/main/ui_add_branch_dialog.h"
#include "ui/platform/dialog_buttons.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

// ui_ is held by unique_ptr, so the form is freed along with the dialog.
AddBranchDialog::AddBranchDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::AddBranchForm>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("addBranchDialog"));
    nameOkCancelButtons(*ui_->buttonBox);
}

// Defaulted here, where Ui::AddBranchForm is a complete type, as unique_ptr's deleter needs.
AddBranchDialog::~AddBranchDialog() = default;

// Shows the junction and a count of 1, then passes the count field to takeTyping.
void AddBranchDialog::setUp(int junction)
{
    ui_->junctionEdit->setText(QString::number(junction));
    ui_->countEdit->setText(QStringLiteral("1"));
    takeTyping(ui_->countEdit);
    adjustSize();
}

// Both texts are trimmed, and the junction comes first.
NewBranchTexts AddBranchDialog::texts() const
{
    return {ui_->junctionEdit->text().trimmed().toStdString(), ui_->countEdit->text().trimmed().toStdString()};
}

// With no taker_, or when it refuses nothing, the dialog closes. A refusal named "junction"
// returns to the junction field; any other returns to the count field, and the dialog stays open.
void AddBranchDialog::accept()
{
    const std::optional<std::string> refused = taker_ ? taker_(texts()) : std::nullopt;
    if (!refused) {
        QDialog::accept();
        return;
    }
    takeTyping(*refused == "junction" ? ui_->junctionEdit : ui_->countEdit);
}

}  // namespace norvalis

#include "moc_add_branch_dialog.cpp"
