// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>

#include "engine/network_calculation.h"

namespace Ui {
class AddBranchForm;
}

namespace norvalis {

// "Добавить ветку": the calculated section the new branch joins and its section count. OK hands
// the texts to the taker; a refused branch leaves the dialog open with what was typed, the focus
// on the field refused.
class AddBranchDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddBranchDialog(QWidget* parent = nullptr);
    ~AddBranchDialog() override;

    void setUp(int junction);
    NewBranchTexts texts() const;

    using Taker = std::function<std::optional<std::string>(const NewBranchTexts&)>;
    void setTaker(Taker taker) { taker_ = std::move(taker); }

    void accept() override;

private:
    std::unique_ptr<Ui::AddBranchForm> ui_;
    Taker taker_;
};

}  // namespace norvalis
