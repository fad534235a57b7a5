// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace norvalis {

void nameOkCancelButtons(QDialogButtonBox& buttons)
{
    // The box must hold both OK and Cancel: button() returns null for a standard button the box
    // lacks, and both pointers are used below without a check.
    QPushButton* ok = buttons.button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons.button(QDialogButtonBox::Cancel);
    ok->setText(QStringLiteral("ОК"));
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setAccessibleName(QStringLiteral("ОК"));
    cancel->setText(QStringLiteral("Отмена"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(QStringLiteral("Отмена"));
    ok->setDefault(true);
}

}  // namespace norvalis
