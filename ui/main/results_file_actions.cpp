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
#include "ui/platform/string_grid.h"

namespace norvalis {

namespace {

constexpr int kFirstDataRow = 2;
constexpr int kHeadingRows = 2;

// The lines as one text for the log: fields apart by the unit separator, lines by the record
// separator, neither of which a results file's line can hold.
constexpr char kFieldSeparator = '\x1f';
constexpr char kLineSeparator = '\x1e';

std::string joinedResultsLines(const std::vector<ResultsRow>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += kLineSeparator;
        for (int c = 0; c < kResultsFieldCount; ++c) {
            if (c > 0)
                text += kFieldSeparator;
            text += lines[i][c].toStdString();
        }
    }
    return text;
}

std::vector<ResultsRow> resultsLinesOfLog(const std::string& text)
{
    std::vector<ResultsRow> lines;
    if (text.empty())
        return lines;
    const QStringList rows = QString::fromStdString(text).split(QLatin1Char(kLineSeparator));
    for (const QString& row : rows) {
        const QStringList fields = row.split(QLatin1Char(kFieldSeparator));
        ResultsRow line;
        for (int c = 0; c < kResultsFieldCount && c < fields.size(); ++c)
            line[c] = fields[c];
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

void MainWindow::replayResultsFile(const LoggedStep& step)
{
    const std::vector<ResultsRow> lines = resultsLinesOfLog(step.input("rows"));
    steps().fillGridFromResultsFile(step.input("file"), step.input("rows"));
    showResultsLines(lines);
    ui_->resultsGrid->setFixedRows(kHeadingRows);
}

void MainWindow::showResultsLines(const std::vector<ResultsRow>& lines)
{
    // Each line goes into the row just past the rows before it; the grid grows to the last of
    // them once: the file's last line, saved from the empty row past the data, ends up out of
    // sight. Growing row by row would lay the grid out once per line.
    int row = kFirstDataRow - 1;
    for (const ResultsRow& fields : lines) {
        ++row;
        for (int c = 0; c < kResultsFieldCount; ++c)
            ui_->resultsGrid->setCell(c + 1, row, fields[c]);
    }
    if (row >= kFirstDataRow) {
        // Passing through the first data row leaves one heading row fixed, as growing row by
        // row always did.
        ui_->resultsGrid->setRowCount(kFirstDataRow);
        ui_->resultsGrid->setRowCount(row);
    }
}

void MainWindow::saveResults()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(QStringLiteral("TXTFiles (*.txt)"));
    if (!fileName)
        return;
    // Rows 2 to RowCount: the data rows and the row just past them, which closes the file with
    // an empty line.
    std::vector<ResultsRow> rows;
    for (int row = kFirstDataRow; row <= ui_->resultsGrid->rowCount(); ++row) {
        ResultsRow texts;
        for (int c = 0; c < kResultsFieldCount; ++c)
            texts[c] = ui_->resultsGrid->cell(c + 1, row);
        rows.push_back(texts);
    }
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
        steps().fillGridFromResultsFile(fileName->toStdString(), joinedResultsLines(lines));
        showResultsLines(lines);
    }
    if (readError)
        std::rethrow_exception(readError);
    reader.close();
    ui_->resultsGrid->setFixedRows(kHeadingRows);
}

}  // namespace norvalis
