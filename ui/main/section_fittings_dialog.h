// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "engine/rules_version.h"
#include "engine/section_fitting.h"

class QLineEdit;

namespace Ui {
class SectionFittingsForm;
}

namespace norvalis {

class Dialogs;

// "Местные сопротивления участка…": a section's fittings, each an item of the reference with its
// parameters or a ζ typed with a name, with their count and ζ; items are added and removed, and
// the sum, the section's own Σζ, is shown as the list changes.
class SectionFittingsDialog : public QDialog {
    Q_OBJECT
public:
    SectionFittingsDialog(Dialogs& dialogs, RulesVersion rules, QWidget* parent = nullptr);
    ~SectionFittingsDialog() override;

    void setFittings(int section, std::vector<SectionFitting> fittings);
    const std::vector<SectionFitting>& fittings() const { return fittings_; }

private:
    void chooseItem();
    void chooseVariant();
    void showZetaOfChoice();
    // The reference item as chosen, or nothing with the reason said (and the field it names
    // focused) when sayWhy; its ζ is had then.
    std::optional<SectionFitting> chosenItem(bool sayWhy);
    std::optional<SectionFitting> typedFitting();
    void addFitting(const SectionFitting& fitting);
    void removeChosen();
    void showFittings();
    QLineEdit* parameterEdit(int index) const;
    void refuse(const QString& why, QWidget* field);

    std::unique_ptr<Ui::SectionFittingsForm> ui_;
    Dialogs& dialogs_;
    RulesVersion rules_;
    std::vector<SectionFitting> fittings_;
};

// Opens the dialog on section s's fittings, each ζ by the rules of the calculation they belong
// to; the list as the user left it on OK, nothing on Cancel.
std::optional<std::vector<SectionFitting>> editSectionFittings(QWidget* parent, Dialogs& dialogs, int section,
                                                              std::vector<SectionFitting> fittings, RulesVersion rules);

// A list standing for a Σζ typed by hand: one typed fitting, none for zero.
std::vector<SectionFitting> typedSumAsFittings(Currency sum);

}  // namespace norvalis
