// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

class QPrinter;
class QWidget;

namespace norvalis {

// Every message box, the error box and the file and print dialogs go through this interface,
// so tests can record what would be shown instead of blocking on a modal dialog.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain message box with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // The application's error box, showing the text of an error that ended a handler.
    virtual void showError(const QString& text) = 0;
    // The save and open dialogs; nullopt when the user cancels.
    virtual std::optional<QString> askSaveFileName(const QString& filter) = 0;
    virtual std::optional<QString> askOpenFileName(const QString& filter) = 0;
    // The print dialog for the given printer; false when the user cancels.
    virtual bool askPrinter(QPrinter& printer) = 0;

    enum class Answer { Yes, No, Cancel };
    // A question with the buttons Да and Нет, and Отмена when cancel is offered; closing the box
    // answers Отмена, or Нет when there is no Отмена.
    virtual Answer askQuestion(const QString& text, bool withCancel) = 0;
    // A question whose Да throws work away: Да and Нет, with Нет taken by Enter and Esc.
    virtual Answer askDestructiveQuestion(const QString& text) = 0;
    // A line of text typed in answer to the label, the given text standing in it first;
    // nullopt when the user cancels.
    virtual std::optional<QString> askText(const QString& label, const QString& text) = 0;
};

// The real dialogs, parented to the given window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    std::optional<QString> askSaveFileName(const QString& filter) override;
    std::optional<QString> askOpenFileName(const QString& filter) override;
    bool askPrinter(QPrinter& printer) override;
    Answer askQuestion(const QString& text, bool withCancel) override;
    Answer askDestructiveQuestion(const QString& text) override;
    std::optional<QString> askText(const QString& label, const QString& text) override;

private:
    QWidget* parent_;
};

}  // namespace norvalis
