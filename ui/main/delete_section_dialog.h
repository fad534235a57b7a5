// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "engine/network_shape.h"

namespace Ui {
class DeleteSectionForm;
}

class QComboBox;

namespace norvalis {

// "Удалить участок №N?": for each branch joined where the section goes, the sections it may
// join now, to choose from. Да deletes; Нет, Enter and Esc keep the section. A refused deletion
// leaves the dialog open with the choices made.
class DeleteSectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeleteSectionDialog(QWidget* parent = nullptr);
    ~DeleteSectionDialog() override;

    void setUp(const Network& net, int section);
    std::vector<Rejoin> rejoins() const;

    // Takes the deletion; true when it was taken.
    using Taker = std::function<bool(int section, const std::vector<Rejoin>&)>;
    void setTaker(Taker taker) { taker_ = std::move(taker); }

    void accept() override;

private:
    void clearRejoinRows();

    std::unique_ptr<Ui::DeleteSectionForm> ui_;
    int section_ = 0;
    std::vector<std::pair<int, QComboBox*>> rejoinCombos_;
    Taker taker_;
};

}  // namespace norvalis
