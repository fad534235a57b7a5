// SPDX-License-Identifier: GPL-3.0-or-later
// "Экспорт в текст (для других программ)…" and "Открыть": the results grid's data rows to and from the results text file.
// Only the grid's texts travel; the network tables and the labels stay as they are.
#include <optional>
#include <vector>

#include <QDir>

#include "engine/messages.h"
#include "io/calculation_file_error.h"
#include "io/io_error.h"
#include "io/results_file.h"
#include "io/window_snapshot.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/dialogs.h"
#include "ui/main/results_grid.h"
#include "ui/platform/results_table.h"

namespace norvalis {

void MainWindow::showResultsLines()
{
    // The grid grows to the last line but one: the file's last line, saved from the empty row
    // past the data, ends up just out of sight.
    const int lines = static_cast<int>(calc_.resultsLines().size());
    if (lines > 0)
        ui_->resultsGrid->setRowCount(lines + 1);
    if (ui_->resultsGrid->rowCount() > kResultsHeadingRows)
        ui_->resultsGrid->setFixedRows(kResultsHeadingRows);
    refreshGrid();
}

void MainWindow::saveResults()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(QStringLiteral("TXTFiles (*.txt)"));
    if (!fileName)
        return;
    const std::vector<ResultsRow> rows = resultsFileRows(calc_);
    try {
        saveResultsFile(*fileName, rows);
    } catch (const InOutError& e) {
        const QString reason = systemReasonText(e.systemCode());
        throw CalculationFileError(QString::fromUtf8(message::window::kResultsNotSaved)
                                       .arg(QDir::toNativeSeparators(*fileName), reason),
                                   reason);
    }
}

void MainWindow::openResults()
{
    // The grid about to be replaced may be the only copy of the work.
    if (mayDiscardWork_ && !mayDiscardWork_())
        return;
    const std::optional<QString> fileName = dialogs_.askOpenFileName(QStringLiteral("TXT_Files (*.txt)"));
    if (!fileName)
        return;
    ResultsFileReader reader(*fileName);
    // The lines are read whole before the grid changes, so a file longer than the grid may hold
    // is refused with the grid as it was; a line that fails to read still leaves the lines read
    // before it in the grid.
    std::vector<ResultsRow> lines;
    std::exception_ptr readError;
    try {
        while (!reader.atEnd()) {
            if (lines.size() == kMaxResultsFileLines)
                throw CalculationFileError(
                    QString::fromUtf8(message::window::kResultsFileTooLong)
                        .arg(QDir::toNativeSeparators(*fileName))
                        .arg(kMaxResultsFileLines));
            lines.push_back(reader.readRow());
        }
    } catch (const CalculationFileError&) {
        throw;
    } catch (...) {
        readError = std::current_exception();
    }
    if (!lines.empty()) {
        steps().fillGridFromResultsFile(fileName->toStdString(), joinedResultsLines(resultsLinesOf(lines)));
        showResultsLines();
    }
    if (readError)
        std::rethrow_exception(readError);
    reader.close();
}

}  // namespace norvalis
