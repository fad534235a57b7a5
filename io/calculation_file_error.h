// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include <QString>

namespace norvalis {

// A calculation file that could not be written or read; what() is the Russian text the error box
// shows, naming the file and what is wrong with it.
class CalculationFileError : public std::runtime_error {
public:
    explicit CalculationFileError(const QString& text, const QString& reason = QString())
        : std::runtime_error(text.toStdString()), reason_(reason)
    {
    }
    // What went wrong, without the file's name: "недостаточно места на диске".
    QString reason() const { return reason_; }

private:
    QString reason_;
};

// What is wrong inside a file's content, before the file's name is put in front of it.
class CalculationContentError : public std::runtime_error {
public:
    explicit CalculationContentError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

}  // namespace norvalis
