#pragma once

#include <functional>

#include <QWidget>

class QPushButton;

namespace norvalis {

class Dialogs;

// The warning raised when a branch loses more than the trunk: Yes clears the network and starts
// the trunk again (the dialog stays open), No hides it. Shown without blocking the main window.
class WarningDialog : public QWidget {
    Q_OBJECT
public:
    explicit WarningDialog(Dialogs& dialogs, QWidget* parent = nullptr);

    // What Yes does; set when the windows are wired together at start-up.
    void setRestartHandler(std::function<void()> restart);

    void answerYes();  // Yes
    void answerNo();  // No

    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Enter answers Да and Esc Нет, wherever the focus is in the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Dialogs& dialogs_;
    std::function<void()> restart_;
};

}  // namespace norvalis
