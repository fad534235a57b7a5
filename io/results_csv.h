// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace norvalis {

// The results grid as a spreadsheet table: one heading row with units; each section's row led by
// its path ("Магистраль", "Ветка №1" …), the grid's branch heading rows becoming that column;
// then the network total and each branch's imbalance, a label and a value per row. Texts lose the
// spaces a results file pads them with.
// gridRows: the grid's data rows, columns 1 to 13 each; branchImbalances: a branch's name and its
// imbalance text, in branch order.
std::vector<QStringList> resultsCsvRows(const std::vector<QStringList>& gridRows, const QString& networkTotal,
                                        const std::vector<std::pair<QString, QString>>& branchImbalances);

}  // namespace norvalis
