// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "ui/print/print_report.h"

namespace norvalis {

// The rows after the grid in the spreadsheet table, a label and a value each: the network total
// (the trunk's loss, or under the second rules the fan's duty with its path and the trunk's own
// loss), then each branch's imbalance and, under the second rules, its verdict. A grid read from
// a results file has only the total shown beside it.
std::vector<std::pair<QString, QString>> csvSummary(const PrintReport& report, const QString& networkTotal,
                                                    bool gridFromResultsFile);

}  // namespace norvalis
