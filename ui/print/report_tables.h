// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QStringList>

namespace norvalis {

class Sheets;
struct PrintReport;

// The sheets after the grid: each path's velocity band, then each branch's linking, as ruled
// tables whose heading repeats on every sheet they run onto. Nothing when the report has
// neither.
void paintReportTables(Sheets& sheets, const PrintReport& report);

// A project's summary sheet: one row per system under the headings, on sheets of its own.
void paintSummaryTable(Sheets& sheets, const QStringList& headings, const std::vector<QStringList>& rows);

}  // namespace norvalis
