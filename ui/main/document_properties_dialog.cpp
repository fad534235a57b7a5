// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/document_properties_dialog.h"

#include "ui/main/ui_document_properties_dialog.h"
#include "ui/platform/dialog_buttons.h"

namespace norvalis {

// The dialog is fixed at its layout's size hint, so it cannot be resized.
DocumentPropertiesDialog::DocumentPropertiesDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DocumentPropertiesForm>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("propertiesDialog"));
    nameOkCancelButtons(*ui_->buttonBox);
    setFixedSize(sizeHint());
}

DocumentPropertiesDialog::~DocumentPropertiesDialog() = default;

// The date comes from shownDate(), and the object field ends focused with its text selected, so
// typing replaces it.
void DocumentPropertiesDialog::setProperties(const DocumentProperties& properties)
{
    ui_->objectEdit->setText(properties.object);
    ui_->systemEdit->setText(properties.system);
    ui_->engineerEdit->setText(properties.engineer);
    ui_->dateEdit->setDate(properties.shownDate());
    ui_->imbalanceToleranceSpin->setValue(properties.imbalanceTolerance);
    ui_->objectEdit->setFocus();
    ui_->objectEdit->selectAll();
}

// The three text fields are trimmed; the date and tolerance are taken as the widgets hold them, in
// the order DocumentProperties declares its members.
DocumentProperties DocumentPropertiesDialog::properties() const
{
    return DocumentProperties{ui_->objectEdit->text().trimmed(), ui_->systemEdit->text().trimmed(),
                              ui_->engineerEdit->text().trimmed(), ui_->dateEdit->date(),
                              ui_->imbalanceToleranceSpin->value()};
}

}  // namespace norvalis

#include "moc_document_properties_dialog.cpp"
