// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "engine/system_summary.h"
#include "io/calculation_file_v3.h"

namespace norvalis {

// One row of the project's summary sheet.
struct SummaryLine {
    QString system;
    NetworkKind kind = NetworkKind::Supply;
    SystemSummary figures;
};

std::vector<SummaryLine> projectSummary(const std::vector<StoredCalculation>& systems);

// "Система", "Вид", "Расход, м³/ч", "Напор вентилятора, Па", "Путь", "Участков", "Неувязанных ветвей".
QStringList summaryHeadings();
// Each line as the sheet shows it, figures with the decimal separator given; a system whose trunk
// is not closed shows dashes for its figures.
std::vector<QStringList> summaryTexts(const std::vector<SummaryLine>& lines, char decimalSeparator);

// The summary as a spreadsheet table (headings first, decimal comma), written atomically; throws
// CalculationFileError naming the file.
void saveSummaryCsv(const QString& fileName, const std::vector<SummaryLine>& lines);

}  // namespace norvalis
