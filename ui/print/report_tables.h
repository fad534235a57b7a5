#pragma once

namespace norvalis {

class Sheets;
struct PrintReport;

// The sheets after the grid: each path's velocity band, then each branch's linking, as ruled
// tables whose heading repeats on every sheet they run onto. Nothing when the report has
// neither.
void paintReportTables(Sheets& sheets, const PrintReport& report);

}  // namespace norvalis
