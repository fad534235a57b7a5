// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>

#include "engine/network_calculation.h"

namespace Ui {
class InsertSectionForm;
}

namespace norvalis {

// "Вставить участок": the section it follows, and the new one's flow and length. OK hands the
// texts to the taker; a refused insertion leaves the dialog open with what was typed, the focus
// on the field refused.
class InsertSectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit InsertSectionDialog(QWidget* parent = nullptr);
    ~InsertSectionDialog() override;

    // after: the section chosen; lastSection: the highest it may be.
    void setUp(int after, int lastSection);
    InsertionTexts texts() const;

    // Takes the insertion; nullopt when it was taken, else the key of the input refused.
    using Taker = std::function<std::optional<std::string>(const InsertionTexts&)>;
    void setTaker(Taker taker) { taker_ = std::move(taker); }

    void accept() override;

private:
    std::unique_ptr<Ui::InsertSectionForm> ui_;
    Taker taker_;
};

}  // namespace norvalis
