// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QMessageBox>

class QPushButton;

namespace norvalis {

class Dialogs;

// The warning raised when a branch loses more than the trunk, a message box of the program's
// one look shown without blocking the main window. Да clears the network and starts the trunk
// again; it destroys the work, so Нет is what Enter and Esc answer. Either answer closes it.
class WarningDialog : public QMessageBox {
    Q_OBJECT
public:
    explicit WarningDialog(Dialogs& dialogs, QWidget* parent = nullptr);

    // What Yes does; set when the windows are wired together at start-up.
    void setRestartHandler(std::function<void()> restart);

    void answerYes();  // Да
    void answerNo();  // Нет

    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;

private:
    Dialogs& dialogs_;
    std::function<void()> restart_;
};

}  // namespace norvalis
