#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "engine/section_edit.h"

namespace Ui {
class SectionEditForm;
}

class QLineEdit;

namespace norvalis {

// "Изменение участка №N": a section's flow, length, own Σζ and tee side and, on the first
// section of a path, that path's velocity band, as they were last typed. Fields the walk has not
// reached yet are disabled. Enter anywhere is OK, Esc cancels.
class SectionEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit SectionEditDialog(QWidget* parent = nullptr);
    ~SectionEditDialog() override;

    void setInputs(const SectionInputs& inputs);
    // What was changed from the texts shown; the band goes whole when either speed changed.
    SectionEdit edit() const;

    // Who fills the own-Σζ field from the section's fittings ("…" or F3 beside it).
    using FittingsPicker = std::function<void(QWidget* parent, QLineEdit* field, int section)>;
    void setFittingsPicker(FittingsPicker picker) { pickFittings_ = std::move(picker); }

private:
    TeeSide chosenTee() const;

    std::unique_ptr<Ui::SectionEditForm> ui_;
    SectionInputs shown_;
    FittingsPicker pickFittings_;
};

}  // namespace norvalis
