// SPDX-License-Identifier: GPL-3.0-or-later
// "Местные сопротивления участка…" from the walk's own-Σζ field: the section's fittings chosen
// from the reference or typed, their sum put into the field, the list going with the walk's step.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include "engine/typed_numbers.h"
#include "ui/main/main_window.h"
#include "ui/main/section_fittings_dialog.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/handler_guard.h"

namespace norvalis {

namespace {

// Whether the field holds the list's sum under the rules: otherwise it was typed over.
bool fieldHoldsSum(const QLineEdit& field, const std::vector<SectionFitting>& fittings, RulesVersion rules)
{
    if (fittings.empty())
        return false;
    try {
        return fieldCurrency("Σζ", field.text().toStdString()) == sumOfFittings(fittings, rules);
    } catch (const ConversionError&) {
        return false;
    } catch (const FittingRefused&) {
        return false;
    }
}

}  // namespace

void MainWindow::setUpSectionFittings()
{
    Ui::MainWindowForm& ui = *ui_;
    auto pick = [this] {
        if (!ui_->zetaSumEdit->isEnabled())
            return;
        const int s = net_.currentSection;
        if (auto chosen = pickSectionFittings(this, ui_->zetaSumEdit, s, walkFieldFittings()))
            walkFittings_ = ChosenFittings{s, ui_->zetaSumEdit->text().trimmed(), std::move(*chosen)};
    };
    connectHandler(ui.zetaFittingsButton, &QToolButton::clicked, this, dialogs_, pick);
    auto* f3 = new QAction(ui.zetaSumEdit);
    f3->setObjectName(QStringLiteral("zetaFittingsAction"));
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    f3->setShortcutContext(Qt::WidgetShortcut);
    ui.zetaSumEdit->addAction(f3);
    connectHandler(f3, &QAction::triggered, this, dialogs_, pick);
}

std::optional<std::vector<SectionFitting>> MainWindow::pickSectionFittings(QWidget* parent, QLineEdit* field,
                                                                           int section,
                                                                           const std::vector<SectionFitting>& offered)
{
    const RulesVersion rules = calc_.rulesVersion();
    // The list offered while the field still holds its sum; otherwise the field's value stands
    // as one typed entry, so that nothing typed is lost.
    std::vector<SectionFitting> fittings;
    if (fieldHoldsSum(*field, offered, rules)) {
        fittings = offered;
    } else {
        try {
            fittings = typedSumAsFittings(fieldCurrency("Σζ", field->text().toStdString()));
        } catch (const ConversionError&) {
            // A text that is no number yet: the list starts empty.
        }
    }
    std::optional<std::vector<SectionFitting>> chosen = editSectionFittings(parent, dialogs_, section, fittings, rules);
    field->setFocus();
    if (!chosen)
        return std::nullopt;
    field->setText(currencyText(sumOfFittings(*chosen, rules)));
    field->selectAll();
    return chosen;
}

std::vector<SectionFitting> MainWindow::walkFieldFittings() const
{
    const int s = net_.currentSection;
    const RulesVersion rules = calc_.rulesVersion();
    if (walkFittings_ && walkFittings_->section == s && walkFittings_->sumText == ui_->zetaSumEdit->text().trimmed())
        return walkFittings_->fittings;
    if (const auto kept = net_.sectionFittings.find(s);
        kept != net_.sectionFittings.end() && fieldHoldsSum(*ui_->zetaSumEdit, kept->second, rules))
        return kept->second;
    return {};
}

}  // namespace norvalis
