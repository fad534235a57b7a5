// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace norvalis {

// The results grid as a spreadsheet table: one heading row with units; each section's row led by
// its path ("Магистраль", "Ветка №1" …), the grid's branch heading rows becoming that column;
// then the summary, a label and a value per row (the network total, each branch's imbalance …).
// Texts lose the spaces a results file pads them with, and every decimal point becomes the
// decimal comma a spreadsheet of the Russian locale reads, whatever the program's locale.
// gridRows: the grid's data rows, columns 1 to 13 each.
std::vector<QStringList> resultsCsvRows(const std::vector<QStringList>& gridRows,
                                        const std::vector<std::pair<QString, QString>>& summary);

}  // namespace norvalis
