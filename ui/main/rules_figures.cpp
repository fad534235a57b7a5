// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules a calculation is taken with add under the grid: the fan's duty in place of the
// trunk's total, the sections sized outside their band (marked in the grid too) and, for a
// calculation kept under older rules, which rules those are; the sizes fixed by hand stand out.
#include <algorithm>
#include <set>
#include <utility>

#include "engine/messages.h"
#include "engine/rules/band_check.h"
#include "engine/rules/duty.h"
#include "ui/main/main_window.h"
#include "ui/main/results_table_model.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/results_table.h"
#include "ui/platform/conversions.h"
#include "ui/print/calculation_printout.h"
#include "ui/print/print_report.h"

namespace norvalis {

void MainWindow::showRulesFigures()
{
    showDuty();
    showSectionsOutsideBand();
    showFixedSizes();
    const bool older = net_.rules != kCurrentRules;
    ui_->rulesVersionLabel->setText(
        older ? QString::fromUtf8(message::window::kOlderRules).arg(static_cast<int>(net_.rules)) : QString());
    ui_->rulesVersionLabel->setToolTip(
        older ? QString::fromUtf8(message::window::rulesDescription(static_cast<int>(net_.rules))) : QString());
    ui_->retakeUnderCurrentRulesAction->setEnabled(older && !calc_.gridFromResultsFile());
}

std::optional<NetworkDuty> MainWindow::networkDuty() const
{
    return networkDutyOf(calc_);
}

void MainWindow::showDuty()
{
    const std::optional<NetworkDuty> duty = networkDuty();
    ui_->dutyLabel->setText(duty ? dutyLine(*duty) : QString());
    ui_->dutyLabel->setVisible(duty.has_value());
    ui_->networkLossCaption->setVisible(!duty);
    ui_->networkLossLabel->setVisible(!duty);
}

void MainWindow::showSectionsOutsideBand()
{
    std::set<int> sections;
    QStringList lines;
    if (net_.rules != RulesVersion::V1 && !calc_.gridFromResultsFile()) {
        const char separator = localeDecimalSeparator().toLatin1();
        for (const OutOfBand& entry : sectionsOutsideBand(net_)) {
            sections.insert(entry.section);
            lines.append(QString::fromStdString(outOfBandText(entry, separator)));
        }
    }
    resultsModel_->setWarnedSections(sections);
    ui_->outOfBandLabel->setText(lines.join(QStringLiteral("; ")));
    ui_->outOfBandLabel->setToolTip(lines.join(QLatin1Char('\n')));
}

void MainWindow::showFixedSizes()
{
    std::set<int> sections;
    if (!calc_.gridFromResultsFile())
        // A refused trunk count stays stored, beyond the tables.
        for (int s = 1, last = std::min(net_.lastSection, kMaxSections); s <= last; ++s)
            if (net_.sectionSizings[s].kind != SectionSizing::Kind::Band)
                sections.insert(s);
    resultsModel_->setBoldSections(std::move(sections));
}

QString MainWindow::networkTotalText() const
{
    if (const std::optional<NetworkDuty> duty = networkDuty())
        return dutyLine(*duty);
    return norvalis::networkTotalText(calc_);
}

}  // namespace norvalis
