// SPDX-License-Identifier: GPL-3.0-or-later
// "Местные сопротивления участка…" from the walk's own-Σζ field: the section's fittings chosen
// from the reference or typed, their sum put into the field.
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

void MainWindow::setUpSectionFittings()
{
    Ui::MainWindowForm& ui = *ui_;
    auto pick = [this] {
        if (ui_->zetaSumEdit->isEnabled())
            pickSectionFittings(this, ui_->zetaSumEdit, net_.CurrentSection);
    };
    connectHandler(ui.zetaFittingsButton, &QToolButton::clicked, this, dialogs_, pick);
    auto* f3 = new QAction(ui.zetaSumEdit);
    f3->setObjectName(QStringLiteral("zetaFittingsAction"));
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    f3->setShortcutContext(Qt::WidgetShortcut);
    ui.zetaSumEdit->addAction(f3);
    connectHandler(f3, &QAction::triggered, this, dialogs_, pick);
}

void MainWindow::pickSectionFittings(QWidget* parent, QLineEdit* field, int section)
{
    // The list last chosen for the section while the field still holds its sum; otherwise the
    // field's value stands as one typed entry, so that nothing typed is lost.
    std::vector<SectionFitting> fittings;
    const auto kept = sectionFittings_.find(section);
    if (kept != sectionFittings_.end() && currencyText(SumOfFittings(kept->second, kCurrentRules)) == field->text().trimmed()) {
        fittings = kept->second;
    } else {
        try {
            fittings = typedSumAsFittings(fieldCurrency("Σζ", field->text().toStdString()));
        } catch (const ConversionError&) {
            // A text that is no number yet: the list starts empty.
        }
    }
    const std::optional<std::vector<SectionFitting>> chosen = editSectionFittings(parent, dialogs_, section, fittings);
    field->setFocus();
    if (!chosen)
        return;
    sectionFittings_[section] = *chosen;
    field->setText(currencyText(SumOfFittings(*chosen, kCurrentRules)));
    field->selectAll();
}

}  // namespace norvalis
