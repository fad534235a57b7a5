// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/csv_summary.h"

#include <string>

namespace norvalis {

namespace {

// The spreadsheet reads the decimal comma whatever the program's locale.
constexpr char kCsvDecimalSeparator = ',';

void addDuty(std::vector<std::pair<QString, QString>>& rows, const NetworkDuty& duty)
{
    // "участки 1–3, ветка №2" as the sentence names the path, without the trunk's loss after it.
    const std::string path = dutyPathText(duty);
    rows.emplace_back(QStringLiteral("Потери в сети (расчётный путь), Па"),
                      QString::fromStdString(duty.loss.text(kCsvDecimalSeparator)));
    rows.emplace_back(QStringLiteral("Расчётный путь"), QString::fromStdString(path));
    rows.emplace_back(QStringLiteral("Потери магистрали, Па"),
                      QString::fromStdString(duty.trunkLoss.text(kCsvDecimalSeparator)));
}

}  // namespace

std::vector<std::pair<QString, QString>> csvSummary(const PrintReport& report, const QString& networkTotal,
                                                    bool gridFromResultsFile)
{
    std::vector<std::pair<QString, QString>> rows;
    if (report.duty)
        addDuty(rows, *report.duty);
    else
        rows.emplace_back(QStringLiteral("Суммарные потери в сети, Па"), networkTotal.trimmed());
    // The imbalances are the tables'; a grid read from a results file has none of its own.
    // The unit is in the row's name, so that a spreadsheet reads the figure as a number.
    if (gridFromResultsFile)
        return rows;
    for (const QStringList& branch : report.branches) {
        QString figure = branch[5];
        if (figure.endsWith(QStringLiteral(" %")))
            figure.chop(2);
        rows.emplace_back(QStringLiteral("Невязка, %: ") + branch[0], figure);
    }
    if (report.verdicts)
        for (const QStringList& branch : report.branches)
            rows.emplace_back(QStringLiteral("Увязка: ") + branch[0], branch[6]);
    return rows;
}

}  // namespace norvalis
