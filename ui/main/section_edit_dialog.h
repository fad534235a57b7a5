// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "engine/section_edit.h"

namespace Ui {
class SectionEditForm;
}

class QLineEdit;

namespace norvalis {

// "Изменение участка №N": a section's flow, length, own Σζ and tee side and, on the first
// section of a path, that path's velocity band, as they were last typed. Fields the walk has not
// reached yet are disabled. Enter anywhere is OK, Esc cancels. OK hands the edit to the taker;
// a refused edit leaves the dialog open with what was typed, the focus on the field refused.
class SectionEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit SectionEditDialog(QWidget* parent = nullptr);
    ~SectionEditDialog() override;

    void setInputs(const SectionInputs& inputs);
    // The section's size, extra loss, material and flexible duct as the network holds them;
    // editable only where the figures follow their inputs and the section is sized.
    void setSizeInputs(const Network& net, int section, bool editable);
    // What was changed from the texts shown; the band goes whole when either speed changed.
    SectionEdit edit() const;

    // Who fills the own-Σζ field from the section's fittings ("…" or F3 beside it): offered the
    // list the field stands for, it gives the list chosen, nothing when cancelled.
    using FittingsPicker = std::function<std::optional<std::vector<SectionFitting>>(
        QWidget* parent, QLineEdit* field, int section, const std::vector<SectionFitting>& offered)>;
    void setFittingsPicker(FittingsPicker picker) { pickFittings_ = std::move(picker); }

    // Takes the edit; nullopt when it was taken, else the key of the input the refusal names
    // ("flow", "min" …; empty when it names none).
    using EditTaker = std::function<std::optional<std::string>(const SectionEdit&)>;
    void setTaker(EditTaker taker) { taker_ = std::move(taker); }

    void accept() override;

private:
    TeeSide chosenTee() const;
    SectionSizeEdit::Kind chosenSizeKind() const;
    SectionSizeEdit shownSizeNow() const;
    void showSizeKind();

    std::unique_ptr<Ui::SectionEditForm> ui_;
    SectionInputs shown_;
    // What the size fields showed when the dialog opened.
    SectionSizeEdit shownSize_;
    std::string shownExtraLoss_;
    int shownMaterial_ = 0;
    bool shownFlexible_ = false;
    FittingsPicker pickFittings_;
    // The fittings chosen here and the field's text they were put in as; they go with the edit
    // while the field still holds that text.
    std::optional<std::vector<SectionFitting>> chosenFittings_;
    QString chosenSumText_;
    EditTaker taker_;
};

}  // namespace norvalis
