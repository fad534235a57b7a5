// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

#include "ui/platform/dialogs.h"

namespace norvalis::testing {

// Records every message and error instead of showing it, and answers the file and print
// dialogs with what the test has set up (cancel when nothing is set).
class RecordingDialogs : public Dialogs {
public:
    void showMessage(const QString& text) override { messages.append(text); }
    void showError(const QString& text) override { errors.append(text); }
    std::optional<QString> askSaveFileName(const QString& filter) override
    {
        lastSaveFilter = filter;
        return saveAnswer;
    }
    std::optional<QString> askOpenFileName(const QString& filter) override
    {
        lastOpenFilter = filter;
        return openAnswer;
    }
    bool askPrinter(QPrinter& printer) override;
    // Records the question and gives the next of the answers set up, Отмена (or Нет without it)
    // when none is left.
    Answer askQuestion(const QString& text, bool withCancel) override
    {
        questions.append(text);
        if (answers.isEmpty())
            return withCancel ? Answer::Cancel : Answer::No;
        return answers.takeFirst();
    }

    // Recorded with the questions; answered as a question without Отмена.
    Answer askDestructiveQuestion(const QString& text) override { return askQuestion(text, false); }
    std::optional<QString> askText(const QString& label, const QString&) override
    {
        textLabels.append(label);
        return textAnswer;
    }

    void clear()
    {
        messages.clear();
        errors.clear();
        questions.clear();
        answers.clear();
    }

    QStringList messages;
    QStringList errors;
    std::optional<QString> saveAnswer;
    std::optional<QString> openAnswer;
    QString lastSaveFilter;
    QString lastOpenFilter;
    // When set, the print dialog is accepted and the printer writes a PDF to this file.
    std::optional<QString> printToPdf;
    int printDialogsShown = 0;
    QStringList questions;
    QList<Answer> answers;
    QStringList textLabels;
    std::optional<QString> textAnswer;
};

}  // namespace norvalis::testing
