// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

#include "ui/platform/dialogs.h"

namespace norvalis::bench {

// Answers the open dialog with a fixed file and shows nothing, so that the window's own work is
// what gets timed.
class SilentDialogs : public Dialogs {
public:
    void showMessage(const QString&) override {}
    void showError(const QString& text) override { lastError = text; }
    std::optional<QString> askSaveFileName(const QString&) override { return saveAnswer; }
    std::optional<QString> askOpenFileName(const QString&) override { return openAnswer; }
    bool askPrinter(QPrinter&) override { return false; }
    // "Сохранить расчёт?" before a file replaces the window's work: no, so that only the opening
    // is timed.
    Answer askQuestion(const QString&, bool) override { return Answer::No; }
    Answer askDestructiveQuestion(const QString&) override { return Answer::No; }
    std::optional<QString> askText(const QString&, const QString&) override { return std::nullopt; }

    std::optional<QString> saveAnswer;
    std::optional<QString> openAnswer;
    QString lastError;
};

}  // namespace norvalis::bench
