// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QDialog>

#include "io/document_properties.h"

namespace Ui {
class DocumentPropertiesForm;
}

namespace norvalis {

// "Свойства расчёта": object, system, engineer and date of a calculation, and the imbalance a
// branch may keep. Enter anywhere is OK,
// Esc cancels.
class DocumentPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit DocumentPropertiesDialog(QWidget* parent = nullptr);
    ~DocumentPropertiesDialog() override;

    // Fills the fields; a calculation without a date shows today's.
    void setProperties(const DocumentProperties& properties);
    // The fields as typed, each without surrounding spaces.
    DocumentProperties properties() const;

private:
    std::unique_ptr<Ui::DocumentPropertiesForm> ui_;
};

}  // namespace norvalis
