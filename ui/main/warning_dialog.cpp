// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/warning_dialog.h"

#include <QPushButton>

#include "engine/messages.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/message_box.h"

namespace norvalis {

// Starts as a warning box with no buttons and no text; the fixed texts and the two answer buttons
// are added below, before the program's look is given to it.
WarningDialog::WarningDialog(Dialogs& dialogs, QWidget* parent)
    : QMessageBox(QMessageBox::Warning, QStringLiteral("ВНИМАНИЕ!"), QString(), QMessageBox::NoButton, parent),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("warningDialog"));
    // The texts as the program has always worded them.
    setText(QString::fromUtf8(message::window::kPositiveImbalance));
    setInformativeText(QString::fromUtf8(message::window::kRetakeTrunkQuestion));
    // The main window stays usable while the warning is up.
    setWindowModality(Qt::NonModal);
    yesButton = addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    yesButton->setObjectName(QStringLiteral("yesButton"));
    yesButton->setAccessibleName(QStringLiteral("Да, пересчитать магистраль"));
    noButton = addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    noButton->setObjectName(QStringLiteral("noButton"));
    noButton->setAccessibleName(QStringLiteral("Нет"));
    setDefaultButton(noButton);
    setEscapeButton(noButton);
    giveProgramLook(*this);
    // Each click goes through runGuarded with the dialogs and is compared with yesButton alone, so
    // any other button, Нет included, is taken as the answer no.
    connect(this, &QMessageBox::buttonClicked, this, [this](QAbstractButton* button) {
        runGuarded(dialogs_, [this, button] {
            if (button == yesButton)
                answerYes();
            else
                answerNo();
        });
    });
}

void WarningDialog::setRestartHandler(std::function<void()> restart)
{
    restart_ = std::move(restart);
}

void WarningDialog::answerYes()
{
    // The box is hidden before the restart handler runs, so it is already gone while the handler
    // changes the window; with no handler set, Да only closes it.
    hide();
    if (restart_)
        restart_();
}

void WarningDialog::answerNo()
{
    hide();
}

}  // namespace norvalis

#include "moc_warning_dialog.cpp"
